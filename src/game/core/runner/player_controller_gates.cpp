// What passing each thing on the road does to the runner.

#include "engine/particles/particle_emitter.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "game/core/ads/ad_manager.hpp"
#include "game/core/avatar/avatar_controller.hpp"
#include "game/core/economy/money_formatter.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/runner/player_controller.hpp"
#include "game/core/sound/sound_manager.hpp"
#include "game/showroom/cars/showroom_controller.hpp"

namespace Game {

// The worth stops at zero, but the price shown is the gate's own: with a worth of 300, a gate of
// -500 leaves 0 and shows -500. A price of zero counts as a success.
void PlayerController::GatePassed(float price) {
    totalWorth = std::max(totalWorth + price, 0.0f);
    ShowChange(price);
    SoundManager& sound = *Hub().soundManager;
    price >= 0 ? sound.Play_FlatGatePassSuccess() : sound.Play_FlatGatePassFail();
}

void PlayerController::MultiplyGatePassed(float multiplication) {
    const float before = totalWorth;
    totalWorth *= multiplication;
    // The display needs a difference, not a factor: a worth of 2000 times 1.5 becomes 3000 and
    // shows +1000.
    ShowChange(totalWorth - before);
    SoundManager& sound = *Hub().soundManager;
    totalWorth >= before ? sound.Play_MultiplyGatePassSuccess() : sound.Play_MultiplyGatePassFail();
}

void PlayerController::ObstaclePassed(int obstacleType) {
    Hub().soundManager->Play_ObstacleHit(obstacleType);
    // Taken from the worth before the hit, so 20000 loses 1000 and the next hit takes 950 from the
    // remaining 19000.
    const float change = totalWorth * -kObstaclePenalty;
    totalWorth = std::max(totalWorth + change, 0.0f);
    ShowChange(change);
    shakeSequence_.Restart();
}

void PlayerController::SlotMachineRewardPassed(int slotIndex) {
    // Kept in a field because the reward callback takes no argument.
    slotIndex_ = slotIndex;
    Hub().adManager->ShowRewardedSlotMachine({*this, &PlayerController::SlotRewardGained});
}

// Goes through GatePassed with the difference, so the worth ends at the slot's value and the usual
// effects follow. With a worth of 20000, slot 1 passes 14000 and gives 34000; with 40000, slot 0
// passes -26000 and counts as a loss. An index outside the table passes 0 and leaves the worth
// alone.
void PlayerController::SlotRewardGained() {
    const bool known = slotIndex_ >= 0 && slotIndex_ < std::ssize(kSlotWorths);
    GatePassed(known ? kSlotWorths[slotIndex_] - totalWorth : 0);
}

// The caller must have updated totalWorth first, since both the text and the choice of model read
// the new worth; change serves just the effects.
void PlayerController::ShowChange(float change) {
    UpdateWorth(totalWorth);
    avatarReference->value = change;
    avatarReference->SelectModelIndex(totalWorth);
    avatarReference->InitAndActivateFlyText(change);
    PunchScalePriceTag(change);
}

void PlayerController::UpdateWorth(float currentWorth) {
    totalWorthText->SetText(MoneyFormatter::Format(currentWorth));
}

void PlayerController::PunchScalePriceTag(float price) {
    if (price == 0) return;
    // Finishing the old punch first lets its callback restore colour and scale now. Left running,
    // it would later wipe the colour set for this change.
    priceTagPunch_.Complete();
    priceTagRenderer_->color = price > 0 ? positiveColor : negativeColor;
    priceTagPunch_ = Tweens::PunchScale(*priceTagObject, priceTagDefaultScale_, 0.5f, 9).OnComplete(*this, [this] {
        SetToDefaultColor();
    });
}

void PlayerController::SetToDefaultColor() {
    priceTagRenderer_->color = defaultColor;
    priceTagObject->SetLocalScale(priceTagDefaultScale_);
}

void PlayerController::ColorGatePassed(int colorIndex) {
    selectedColorIndex = colorIndex;
    Splash(Hub().showroomController->colorList.at(colorIndex));
}

void PlayerController::CarCoatingGatePassed(int carCoatingIndex) {
    // Colours and coatings share one id range, so the coating is shifted past the colours. The
    // particle colours are indexed by the coating alone and take the unshifted number.
    selectedColorIndex = kFirstCoatingId + carCoatingIndex;
    Splash(Hub().showroomController->coatingParticleColors.at(carCoatingIndex));
}

void PlayerController::Splash(Color color) {
    colorParticleMain->style.color = color;
    colorParticleSecondary->style.color = color;
    colorParticleMain->Play();
}

void PlayerController::CoatingGatePassed(int coatingIndex) {
    avatarReference->SelectCoating(coatingIndex);
    avatarReference->ReleaseHandsSuccess();
    avatarReference->LateCallHandIdle();
}

void PlayerController::SpeedUpColliderPassed() {
    // Looping keeps the warp effect going until SlowDownColliderPassed ends it; OnStart leaves it
    // off.
    warpParticle->style.looping = true;
    warpParticle->Play();
}

void PlayerController::SlowDownColliderPassed() {
    warpParticle->style.looping = false;
    warpParticle->Stop();
}

void PlayerController::KeyCollected() { keyCollectParticle->Play(); }

}  // namespace Game
