/*
 * Gathers the time race's settings from the remote variables, routes its rewards into the player's
 * payout, and then tells it which level is live. The settings go in first, and the reward callback
 * is set before the level is announced.
 */
#include "game/core/hub/game_manager.hpp"
#include "game/core/hub/saved_values.hpp"
#include "game/core/levels/level_manager.hpp"
#include "game/core/remote_variables/dvr.hpp"
#include "game/core/remote_variables/in_range.hpp"
#include "game/meta/time_race/time_race_manager.hpp"

namespace Game {

void GameManager::InitializeTimeRace() {
    timeRaceManager->Init({
        .raceEnabled = DVR::TIMERACE_ENABLED(),
        .startAtLevel = DVR::TIMERACE_START_AT_LEVEL(),
        // The open button shows from this level on, counted as the player counts levels.
        .startForeshadow = InRange("TIMERACE_START_FORESHADOW", DVR::TIMERACE_START_FORESHADOW(),
                                   {.min = 1, .max = Saved::kMostCount}),
        .levelsInterval = DVR::TIMERACE_LEVELS_INTERVAL(),
        .totalMinutes = DVR::TIMERACE_TOTALMINUTES(),
        .totalLevels = DVR::TIMERACE_TOTALLEVELS(),
        .showToastNotification = DVR::TIMERACE_SHOW_TOAST_NOTIFICATION(),
        .firstEntryCostType = DVR::TIMERACE_FIRST_ENTRY_COST_TYPE(),
        .entryCostType = DVR::TIMERACE_ENTRY_COST_TYPE(),
        .rewards = DVR::TIMERACE_REWARDS(),
        .rewardMultiplierPerIteration = static_cast<float>(DVR::TIMERACE_RACE_REWARD_MULTIPLIER()),
        .rewardClaimMultiplier = DVR::TIMERACE_REWARD_CLAIM_MULTIPLIER(),
        .opponentNames = DVR::TIMERACE_OPPONENTNAMES(),
        .opponentsMinutesPerLevel = DVR::TIMERACE_BOT_TIMES(),
    });
    // The callback holds a bare `this`, so it must not be called once this manager is gone.
    timeRaceManager->onRewarded = [this](int amount) { PayOut(static_cast<float>(amount)); };
    // The index starts at 0 while the race counts from 1, so index 0 is sent as level 1.
    // `LoadNextLevel` announces the later levels in the same way.
    timeRaceManager->OnLevelStarted(levelManager->loopingLevelIndex + 1);
}

}  // namespace Game
