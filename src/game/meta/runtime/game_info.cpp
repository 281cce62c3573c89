/*
 * Tells the meta-games which level is being played, and raises their change signal by comparing
 * the number on each poll with the last one seen.
 */
#include "game/meta/runtime/game_info.hpp"

#include "engine/core/log.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/levels/level_manager.hpp"

namespace Game {

void MyGameInfo::Initialize() {
    previousCurrentLevelValue_ = CurrentLevel();
    currentLevelRoutine_.Stop();
    currentLevelRoutine_ = Tavrin::Routine().While([] { return true; }, [this] { Poll(); }).Start();
}

int MyGameInfo::CurrentLevel() const {
    return GameManager::instance && Hub().levelManager ? Hub().levelManager->loopingLevelIndex + 1 : 1;
}

void MyGameInfo::Poll() {
    // While automatic triggering is off the remembered number stays, so switching it on again
    // announces a change made in between.
    if (!AutoTriggerCurrentLevelChangedEvent() || CurrentLevel() == previousCurrentLevelValue_) return;
    previousCurrentLevelValue_ = CurrentLevel();
    // A listener that throws must not end the polling.
    Log::Guard([this] { TriggerCurrentLevelChanged(); });
}

}  // namespace Game
