#pragma once

#include <string>
#include <vector>

#include "game/prelude.hpp"

namespace Game {

/// A race's settings as they arrive from outside, unchecked. Levels count from 1, and lists are joined by commas.
struct TimeRaceConfig {
    bool raceEnabled = false;
    int startAtLevel = 2;
    int startForeshadow = 2;  ///< From this level on, the race is announced.
    int levelsInterval = 4;   ///< From settling one race to the next.
    int totalMinutes = 60;
    int totalLevels = 20;
    bool showToastNotification = true;
    int firstEntryCostType = 0;
    int entryCostType = 1;
    std::string rewards = "100,50,25";          ///< Money, first place first.
    float rewardMultiplierPerIteration = 0.2f;  ///< The share that each earlier race adds to a reward.
    int rewardClaimMultiplier = 2;
    std::string opponentNames = "Mila,Jonas,Aiko,Mateo,Zara,Felix,Noor,Oscar";
    std::string opponentsMinutesPerLevel = "30,40,50,55";  ///< One pace for each bot; 0 or less never moves.
};

/// The entry cost type that takes a rewarded video. Every other is free.
inline constexpr int kVideoEntryCost = 1;

/// Settings that a race can be run with.
struct TimeRaceSettings : TimeRaceConfig {
    std::vector<int> placeRewards;
    std::vector<std::string> botNames;  ///< At least one for each pace.
    std::vector<int> botPaces;

    /// Each value that can't be used is logged and replaced by its default.
    static TimeRaceSettings From(const TimeRaceConfig& config, int mostBots);

    /// For a place counted from 0. Saturates.
    int Reward(int place, int racesCompleted) const;
};

}  // namespace Game
