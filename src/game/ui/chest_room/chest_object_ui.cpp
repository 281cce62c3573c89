/*
 * Plays what a chest shows, from a press to the end of a prize's reveal. A press only goes on to
 * the room, which answers through the public methods. A reveal is a chain of timed calls, from
 * RevealPrize through ResetContentPrice to ResetButtonsAfterReveal, and its last link tells the
 * room. Close cuts that chain at any point.
 */
#include "game/ui/chest_room/chest_object_ui.hpp"

#include "engine/tween/tweens.hpp"
#include "game/core/economy/money_formatter.hpp"
#include "game/ui/chest_room/box_opening_manager.hpp"

namespace Game {
namespace {

constexpr float kFlightSeconds = 0.5f;

}  // namespace

void ChestObjectUI::OnStart() { ChestButton->OnClick(*this, &ChestObjectUI::OnClickChest); }

void ChestObjectUI::OnClickChest() { room->Open(*this); }

void ChestObjectUI::Fill(const Sprite& content, float moneyAmount) {
    moneyAmount_ = moneyAmount;
    ContentImage->SetSprite(content);
    MoneyAmountText->SetText(MoneyFormatter::Format(moneyAmount));
    MoneyAmountText->SetActive(moneyAmount > 0);
}

void ChestObjectUI::ShowContent() {
    isOpened_ = true;
    ChestButton->SetInteractable(false);
    BoxImage->SetActive(false);
    ContentImage->SetActive(true);
    JapanSun->SetActive(true);
    Tweens::RotateLocal(JapanSun->Object(), {0, 0, -360}, 5)
        .Relative()
        .WithEase(Ease::Linear)
        .Looping(kForever, LoopMode::Incremental);
}

void ChestObjectUI::RevealPrize(Vec3 stage) {
    // Only now: the order of the chests would give the prize away.
    Object().SetSiblingIndex(static_cast<int>(Object().Parent()->Children().size()) - 1);
    // The rays grow from nothing, while the content grows from the size it already has.
    JapanSun->Scaled(0);
    for (const auto& picture : {JapanSun, ContentImage}) {
        Tweens::Scale(picture->Object(), 3, kFlightSeconds).WithEase(Ease::OutBack);
        Tweens::Move(picture->Object(), stage, kFlightSeconds);
    }
    // The delay includes the flight of 0.5 seconds, so the prize hangs still for about 1.5.
    Invoke(&ChestObjectUI::ResetContentPrice, 2);
}

void ChestObjectUI::ResetContentPrice() {
    for (const auto& picture : {JapanSun, ContentImage}) {
        Tweens::Scale(picture->Object(), 1, kFlightSeconds).WithEase(Ease::OutSine);
        Tweens::MoveLocal(picture->Object(), Vec3(0), kFlightSeconds);
    }
    // The prize lands after 0.5 seconds and rests for one more before the room hears of it.
    Invoke(&ChestObjectUI::ResetButtonsAfterReveal, kFlightSeconds + 1);
}

void ChestObjectUI::ResetButtonsAfterReveal() { room->EndReveal(); }

void ChestObjectUI::Close() {
    // A pending step of the reveal would otherwise still move the content or call the room after
    // the chest is shut.
    CancelAllInvokes();
    isOpened_ = false;
    Fill({}, 0);
    ChestButton->SetInteractable(false);
    BoxImage->SetActive(true);
    for (const auto& picture : {JapanSun, ContentImage}) {
        // Tweens go first, since one still running would overwrite the scale and place set next.
        Tweens::KillOwnedBy(picture->Object());
        picture->Hidden().Scaled(1).At(0, 0);
    }
}

}  // namespace Game
