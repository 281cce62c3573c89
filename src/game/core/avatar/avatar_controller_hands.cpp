// The hands and their gloves.

#include "engine/animation/animator.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/scene_object.hpp"
#include "game/core/avatar/avatar_controller.hpp"
#include "game/core/hub/saved_keys.hpp"

namespace Game {

void AvatarController::SwitchHands() {
    // Set first, because HandsInUse answers by it in all that follows.
    female_ = Saved::IsFemaleSelected();
    for (const Hands* hands : {&maleHands, &femaleHands}) {
        hands->left.animator->SetActive(hands == &HandsInUse());
        hands->right.animator->SetActive(hands == &HandsInUse());
    }
    // The highest glove index the saved choice may have: five skins give 4.
    const int lastGlove = static_cast<int>(HandsInUse().left.gloveSkins.size()) - 1;
    ActivateGlove(Saved::Int(Saved::kSelectedGlove, 0, 0, lastGlove));
}

void AvatarController::ActivateGlove(int selectedGlove) {
    for (const Hand* hand : {&HandsInUse().left, &HandsInUse().right}) {
        for (int i = 0; i < std::ssize(hand->gloveSkins); ++i) {
            // Skin 0 stays on under every glove: 3 shows skins 0 and 3, and 0 shows the bare hand
            // alone.
            hand->gloveSkins[i]->SetActive(i == 0 || i == selectedGlove);
        }
    }
}

void AvatarController::ResetAllTriggers() {
    for (const Hand* hand : {&HandsInUse().left, &HandsInUse().right}) {
        hand->animator->ResetTrigger(idleTrigger);
        hand->animator->ResetTrigger(releaseTrigger);
        hand->animator->ResetTrigger(releaseSuccessTrigger);
    }
}

void AvatarController::SetTriggers(const std::string& left, const std::string& right) {
    // Clears what is still pending first, so that each hand is left with one trigger; the other
    // way round would wipe the new ones.
    ResetAllTriggers();
    HandsInUse().left.animator->SetTrigger(left);
    HandsInUse().right.animator->SetTrigger(right);
}

void AvatarController::ReleaseHands() {
    if (!disableFromStart_) SetTriggers(releaseTrigger, releaseTrigger);
}

void AvatarController::ReleaseHandsSuccess() {
    if (!disableFromStart_) RandomSnapFinger();
}

void AvatarController::RandomSnapFinger() {
    enum { kLeftOnly, kRightOnly, kBoth };
    // The upper end is exclusive, hence the + 1. Drawing kRightOnly releases the left hand plainly
    // and gives the right the success trigger; at least one hand gets it in each case.
    const int snapping = Random::Range(kLeftOnly, kBoth + 1);
    SetTriggers(snapping == kRightOnly ? releaseTrigger : releaseSuccessTrigger,
                snapping == kLeftOnly ? releaseTrigger : releaseSuccessTrigger);
}

}  // namespace Game
