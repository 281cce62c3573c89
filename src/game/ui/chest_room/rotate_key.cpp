/*
 * Turns a key about the up axis and tags analytics events with the level.
 */
#include "game/ui/chest_room/rotate_key.hpp"

#include "engine/scene/scene_object.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/levels/level_manager.hpp"
#include "sdk/services/bridge/tavrin_corvel.hpp"

namespace Game {

void RotateKey::RecordRegularAnalytics(const std::string& initialString) {
    // The index counts from 0 and the tag from 1, so index 4 gives "ChestKeyShown:level_5".
    const int level = Hub().levelManager->loopingLevelIndex + 1;
    TavrinCorvel::Bridge().TrackDesignEvent(fmt::format("{}:level_{}", initialString, level), 0);
}

void RotateKey::OnFrame() {
    constexpr float kDegreesPerFrame = 1;
    Object().Rotate(kUp * kDegreesPerFrame);
}

}  // namespace Game
