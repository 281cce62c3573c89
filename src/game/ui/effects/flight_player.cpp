/*
 * Builds the clip's set when shown and removes it when hidden.
 */
#include "game/ui/effects/flight_player.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"

namespace Game {

void FlightPlayer::SetClip(CameraFlight clip) {
    clip_ = std::move(clip);
    if (!IsRunning()) return;
    // The old set goes before the new clip builds its own.
    OnDisable();
    OnEnable();
}

void FlightPlayer::OnEnable() {
    if (!clip_) return;
    Spawn([this] {
        set_ = AddObject("FlightSet").SetLocalPosition(setPosition);
        clip_(*set_);
        // Done after the clip has run, since it creates the cameras.
        for (Camera* camera : set_->GetAllInTree<Camera>()) camera->target = screen;
    });
}

void FlightPlayer::OnDisable() {
    if (!set_) return;
    set_->SetActive(false);
    set_->Destroy();
}

}  // namespace Game
