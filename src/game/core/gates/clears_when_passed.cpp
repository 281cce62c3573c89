/*
 * Compares the runner's z with the gate's each frame and, once it is beyond, hides the label at
 * once and fades the panel with distance.
 */
#include "game/core/gates/clears_when_passed.hpp"

#include "game/core/hub/game_manager.hpp"
#include "game/core/runner/player_controller.hpp"

namespace Game {

void ClearsWhenPassed::OnFrame() {
    constexpr float kFadeDistance = 2;
    const Ref<PlayerController> runner = Hub().playerControllerReference;
    const float beyond = runner ? runner->Object().Position().z - Object().Position().z : 0;
    if (beyond <= 0) return;
    label->SetActive(false);
    // At 0.5 beyond, alpha is capped at 0.75; the minimum keeps an already fainter panel from
    // brightening.
    panel->color.a = std::min(panel->color.a, Clamp01(1 - beyond / kFadeDistance));
    if (beyond >= kFadeDistance) SetActive(false);
}

}  // namespace Game
