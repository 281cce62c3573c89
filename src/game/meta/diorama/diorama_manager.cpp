// The screen, the spending of points and the analytics.

#include "game/meta/diorama/diorama_manager.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "game/meta/diorama/ui_diorama_panel.hpp"
#include "game/meta/diorama/ui_diorama_reward_popup.hpp"
#include "game/meta/runtime/game_save.hpp"
#include "game/meta/runtime/meta_services.hpp"
#include "game/meta/runtime/packages.hpp"
#include "sdk/services/proxy/tavrin_corvel_proxy.hpp"

namespace Game {
namespace {

constexpr const char* kCurrentStepKey = "Diorama_CurrentStep";
constexpr const char* kUnclaimedRewardKey = "Diorama_UnclaimedReward";

void Track(const std::string& eventName) { TavrinCorvelProxy::Instance().TrackDesignEvent(eventName, 0); }

}  // namespace

void DioramaManager::OnCreate() {
    MetaServices::PackageAnalyticsInstalled(PackageInfo_Diorama.Id);
    // A second manager leaves before it connects anything. `OnDestroy` then sees that it isn't the
    // `Instance` and touches nothing, so the first one keeps its place and its points.
    if (Instance) return Object().Destroy();
    Instance = this;
    content->SetActive(false);
    rewardPopup->claimed.Connect(*this, &DioramaManager::OnRewardClaimed);
    if (IGameInfo* game = MetaServices::GameInfo()) {
        // Raised at each level change, even when the answer is the same as before, so listeners
        // must bear repeats.
        game->CurrentLevelChanged.Connect(*this, [this](int) { AvailabilityChanged.Emit(IsAvailable()); });
    }
}

void DioramaManager::OnDestroy() {
    if (Instance.Get() != this) return;
    Instance = nullptr;
    buildPoints->Dispose();
}

bool DioramaManager::IsAvailable() const {
    const IGameInfo* game = MetaServices::GameInfo();
    return enabled_ && game && game->CurrentLevel() >= startLevel_;
}

Routine DioramaManager::Show(Routine afterShow) {
    if (!IsAvailable()) {
        Log::Info("Diorama not available yet");
        co_return;
    }
    content->SetActive(true);
    MetaServices::PackageAnalyticsSuggested(PackageInfo_Diorama.Id, true);
    // This comes before the panel is shown, so that it opens with the step's points in the
    // balance. `GoToNextStep` hands out nothing while points are unspent, so reopening the screen
    // doesn't earn a second step.
    if (mode == DioramaMode::ProgressOnOpen && !CurrentDiorama().IsCompleted()) GoToNextStep();
    VisibilityChanged.Emit(true);

    co_await panel->Show();
    // The content is still active while this runs, and is hidden only afterwards.
    co_await std::move(afterShow);

    content->SetActive(false);
    MetaServices::PackageAnalyticsSuggested(PackageInfo_Diorama.Id, false);
    VisibilityChanged.Emit(false);
}

// Takes the amount, cut to the balance, out of the balance and puts back what wasn't used. With a
// balance of 30, a call for 50 moves 30; if the diorama leaves 10 over, the balance goes to 0 and
// then to 10, and 10 is answered. A completed diorama takes nothing, and the whole amount is
// answered.
int DioramaManager::AddBuildPoints(int points) {
    Diorama& diorama = CurrentDiorama();
    if (diorama.IsCompleted()) {
        Log::Info("Diorama already completed");
        return points;
    }
    points = std::min(points, Balance());
    const auto [nextLevel, leftover] = diorama.AddBuildPoints(dioramaSave_.currentLevel, points);
    buildPoints->SetBuildPoints(Balance() - points);
    buildPoints->SetBuildPoints(Balance() + leftover);

    // Steps are counted within a level, so a new level starts again from "none handed out".
    if (std::exchange(dioramaSave_.currentLevel, nextLevel) != nextLevel) dioramaSave_.currentStep = -1;
    // Read after `currentLevel` has moved on, so these are the points of the new level and not of
    // the one just filled.
    dioramaSave_.currentLevelBuildPoints = CurrentLevel().BuildPoints();
    Save();
    return leftover;
}

Routine DioramaManager::GiveDioramaLevelReward(Ref<DioramaLevel> level) {
    const auto owner = std::ranges::find_if(
        dioramas, [&](const Ref<Diorama>& diorama) { return std::ranges::count(diorama->Levels(), level) > 0; });
    if (owner == dioramas.end()) co_return;
    const auto& levels = (*owner)->Levels();
    const auto levelIndex = std::ranges::find(levels, level) - levels.begin();
    // `dioramas` and the configuration's entries share their order once `ApplyConfiguration` has
    // run, so one index serves both.
    const std::vector<float>& rewards = configuration.dioramas.at(owner - dioramas.begin()).levelRewards;

    if (levelIndex >= std::ssize(rewards)) {
        Log::Warning("No reward for diorama {} level {}", (*owner)->Name(), levelIndex);
    } else if (rewards[levelIndex] == 0) {
        Log::Info("Reward is 0, no reward given");
    } else {
        // Stored before the popup opens, because the popup takes its amount from there, and an
        // offer that was cut short can be made again.
        GameSave::SetFloat(kUnclaimedRewardKey, rewards[levelIndex]);
        co_await OfferUnclaimedReward();
    }
}

float DioramaManager::UnclaimedReward() {
    const float amount = GameSave::GetFloat(kUnclaimedRewardKey);
    // A stored NaN or infinity counts as no reward, so it is neither offered nor paid.
    return std::isfinite(amount) ? amount : 0;
}

Routine DioramaManager::OfferUnclaimedReward() {
    // The popup's callback shares the flag, so it still has something to write to if this routine
    // is gone by then.
    const auto closed = std::make_shared<bool>(false);
    rewardPopup->Show({dioramaReward, UnclaimedReward()}, [closed] { *closed = true; });
    while (!*closed) co_await NextFrame();
}

void DioramaManager::OnRewardClaimed() {
    GameSave::SetFloat(kUnclaimedRewardKey, 0);
    // The claim is written at once: left to the timed save, a crash could let it pay again.
    GameSave::Save();
}

void DioramaManager::OnDioramaCompleted(const Diorama& diorama) {
    Save();
    Track("Diorama:Completed_" + diorama.Name());
}

void DioramaManager::AdvanceToNextDiorama() {
    if (!CurrentDiorama().IsCompleted())
        return Log::Error("Trying to go to next diorama when current is not completed");
    if (!HasMoreDioramas()) return Log::Info("No more dioramas");

    // This raises the save's signal at once, while the level and step are still the old ones.
    // `TrackDioramaAvailable` reads just the diorama, which is already the new one.
    dioramaSave_.SetCurrentDiorama(dioramaSave_.currentDiorama + 1);
    dioramaSave_.currentLevel = 0;
    dioramaSave_.currentLevelBuildPoints = 0;
    dioramaSave_.currentStep = -1;
    // The step is -1 by now, so in `ProgressOnOpen` the balance becomes 0. In `Free` the saved-up
    // points stay.
    RefreshBuildPoints();
    Save();
    // `AssignStepCosts` numbers each diorama's steps from 1, so the reporting starts over with it.
    SetCurrentStepAnalytics(1);
    CurrentDiorama().SetIsLocked(false);
    CurrentDioramaChanged.Emit(CurrentDiorama());
}

int DioramaManager::CurrentStepAnalytics() { return GameSave::GetInt(kCurrentStepKey, 1); }

void DioramaManager::SetCurrentStepAnalytics(int step) { GameSave::SetInt(kCurrentStepKey, step); }

void DioramaManager::TrackDioramaAvailable(int /*index*/) {
    const std::string& name = CurrentDiorama().Name();
    const std::string key = "Diorama_Available_" + name;
    // The key is set only when the event is sent, so a diorama met while disabled can still be
    // reported later.
    if (!enabled_ || GameSave::HasKey(key)) return;
    GameSave::SetInt(key, 1);
    Track("Diorama:Available_" + name);
}

void DioramaManager::TrackStepCompleted(DioramaLevel& /*level*/, DioramaLevel::StepCost step) {
    // `StepCompleted` repeats. With 3 stored, step 2 is dropped; step 3 is reported and raises the
    // number to 4, so its own repeat is dropped too.
    if (step.step < CurrentStepAnalytics()) return;
    Track(fmt::format("Diorama_{}:StepCompleted_{}", CurrentDiorama().Name(), step.step));
    SetCurrentStepAnalytics(CurrentStepAnalytics() + 1);
    Log::Info("Diorama {}, Step {} completed", CurrentDiorama().Name(), step.step);
}

}  // namespace Game
