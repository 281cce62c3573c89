#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/picture.hpp"
#include "game/prelude.hpp"

namespace Game {

enum class TimeRaceState { None, Waiting, Ready, Ongoing, Won, Lost };

/// One participant of a race.
struct TimeRacePlayer {
    std::string Name;
    int MinutesPerLevel = 0;  ///< A bot's pace; 0 for the local player.
    int LevelsCompleted = 0;
    int SpriteIndex = 0;
    Engine::Sprite Sprite;
    bool IsLocalPlayer = false;
    int ElapsedSecondsOnLevelCompleted = 0;  ///< The race clock when the count last rose. Not saved.

    /// 1 at the finish; a bot may run past it.
    float Progress(int totalLevels) const {
        return static_cast<float>(LevelsCompleted) / static_cast<float>(totalLevels);
    }
};

/// In ranked order, with exactly one local player. The rows on screen share the participants.
using TimeRacePlayers = std::vector<std::shared_ptr<TimeRacePlayer>>;

/// Draws a name, a pace and a picture for each bot, and puts the local player last.
TimeRacePlayers CreatePlayers(std::vector<std::string> botNames, std::vector<int> botPaces,
                              const std::string& playerName, const std::vector<Sprite>& sprites);
void SavePlayers(const TimeRacePlayers& players);
/// As many as were saved, whatever the settings say now. None when the local player is not among them.
std::optional<TimeRacePlayers> LoadPlayers(const std::string& playerName, const std::vector<Sprite>& sprites);

/// Among equals, whoever was ahead stays ahead.
void OrderPlayersByRank(TimeRacePlayers& players);
/// Counted from 0.
int PlaceOfLocalPlayer(const TimeRacePlayers& players);

}  // namespace Game
