/*
 * Reads and writes the build points in the game save, and polls them each frame to report changes,
 * whoever made them.
 */
#include "game/meta/diorama/build_points.hpp"

#include "engine/core/log.hpp"
#include "game/meta/runtime/game_save.hpp"

namespace Game {

int GameSaveBuildPointsProvider::BuildPoints() const { return GameSave::GetInt(gameSaveKey); }

void GameSaveBuildPointsProvider::SetBuildPoints(int points) { GameSave::SetInt(gameSaveKey, points); }

void GameSaveBuildPointsProvider::Init() {
    // The present balance is the baseline, so starting up reports no change.
    previousValue_ = BuildPoints();
    routine_.Stop();
    routine_ = Tavrin::Routine().While([] { return true; }, [this] { Poll(); }).Start();
}

void GameSaveBuildPointsProvider::Poll() {
    const int points = BuildPoints();
    // The new value is stored before listeners run, so a throwing listener does not cause the same
    // change to be reported again.
    if (std::exchange(previousValue_, points) == points) return;
    // A listener that throws must not end the polling.
    Log::Guard([&] { BuildPointsChanged.Emit(points); });
}

}  // namespace Game
