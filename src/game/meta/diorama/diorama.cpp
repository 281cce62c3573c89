/*
 * Runs a diorama's levels: it picks a layout by level count, passes build points to a level and
 * signals when a level or the whole diorama is done. Initialize must come first, because it fills
 * the list of levels that the other methods work on. The current level is not stored but looked up
 * as the first incomplete one, so it follows the levels' own state.
 */
#include "game/meta/diorama/diorama.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/scene_object.hpp"

namespace Game {

const std::string& Diorama::Name() const { return dioramaName.empty() ? Object().name : dioramaName; }

Ref<DioramaLevel> Diorama::CurrentLevel() const {
    for (const auto& level : levels_) {
        if (!level->IsCompleted()) return level;
    }
    return nullptr;
}

void Diorama::SetIsLocked(bool locked) {
    isLocked_ = locked;
    (locked ? onLocked : onNotLocked).Emit();
}

DioramaLevelConfiguration& Diorama::LayoutFor(int numberOfLevels) const {
    for (const auto& layout : configurations) {
        if (std::ssize(layout->levels) == numberOfLevels) return *layout;
    }
    return *configurations.at(0);
}

void Diorama::Initialize(int numberOfLevels) {
    const DioramaLevelConfiguration& chosen = LayoutFor(numberOfLevels);
    if (std::ssize(chosen.levels) != numberOfLevels) {
        Log::Error("No configuration found for {} levels, will use the first one", numberOfLevels);
    }
    for (const auto& layout : configurations) layout->SetActive(layout.Get() == &chosen);
    levels_ = chosen.levels;
    for (const auto& level : levels_) level->NotCompleted();
    // The signal is static and shared by all dioramas, so the handler has to pick out its own.
    Completed.Connect(*this, &Diorama::OnAnyCompleted);
}

Diorama::Spending Diorama::AddBuildPoints(int levelIndex, int amount) {
    DioramaLevel& level = *levels_.at(levelIndex);
    // Has to be worked out before the points are added, since adding them changes the level's
    // balance.
    const int missing = level.BuildCost() - level.BuildPoints();
    // This result stands when the level is not filled: the same level goes on, with nothing left
    // over.
    Spending spending{levelIndex, 0};
    level.AddBuildPoints(amount, true);
    if (amount >= missing) {
        // A level that costs 100 and holds 80 is short of 20; adding 50 leaves 30 for the next
        // level. At the last level the index stays put, so a remainder there has no further level
        // to go to.
        spending = {std::min(levelIndex + 1, static_cast<int>(levels_.size()) - 1), amount - missing};
        Log::Info("Diorama {} : Level {} completed!", Name(), level.Object().name);
        // With no incomplete level left there is no successor to name, and Completed alone is
        // raised.
        if (const auto next = CurrentLevel()) CurrentLevelChanged.Emit(*this, level, *next);
    }
    if (IsCompleted()) Completed.Emit(*this);
    return spending;
}

void Diorama::Complete(bool checkForCompleted) {
    SetIsLocked(false);
    for (const auto& level : levels_) level->Complete(checkForCompleted);
    Completed.Emit(*this);
}

void Diorama::SetProgression(int currentLevelIndex, int buildPoints, bool checkForCompleted) {
    // Earlier levels are completed first, so that the check for the whole diorama below sees them
    // all.
    for (int i = 0; i < currentLevelIndex; ++i) levels_.at(i)->Complete(checkForCompleted);
    levels_.at(currentLevelIndex)->SetBuildPoints(buildPoints, checkForCompleted);
    if (IsCompleted()) Completed.Emit(*this);
}

Routine Diorama::PlayCompletedEffects(float delayAfter) {
    if (!completedVfx) co_return;
    completedVfx->SetActive(true);
    completedVfx->Play();
    // An emitter that was only just started gets one frame before its emission is tested.
    co_await NextFrame();
    while (completedVfx->IsEmitting()) co_await NextFrame();
    co_await WaitSeconds(delayAfter);
}

// Waits until the timeline stops, and ends at once if there is no clip; the director is needed
// only when there is one.
Routine Diorama::PlayUnlockedAnimation() {
    if (!unlockedAnimation) co_return;
    director->Play(*unlockedAnimation);
    while (director->IsPlaying()) co_await NextFrame();
}

void Diorama::OnAnyCompleted(Diorama& diorama) {
    if (&diorama == this) onCompleted.Emit();
}

}  // namespace Game
