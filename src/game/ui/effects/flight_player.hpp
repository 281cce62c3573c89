#pragma once

#include <functional>

#include "engine/render/texture.hpp"
#include "engine/scene/scene_object.hpp"
#include "game/prelude.hpp"

namespace Game {

/// The game's kind of video clip: it fills `set` with a little scene that holds one camera on a looping flight.
using CameraFlight = std::function<void(SceneObject& set)>;

/// Films a flight into a texture for as long as its own object is shown. The set exists only meanwhile.
class FlightPlayer : public Component {
public:
    TexturePtr screen;    ///< From `Texture::ForCamera`.
    Vec3 setPosition{0};  ///< Somewhere that no other camera sees.

    /// Plays it from its start, now or when next shown.
    void SetClip(CameraFlight clip);

    void OnEnable() override;
    void OnDisable() override;

private:
    CameraFlight clip_;
    Ref<SceneObject> set_;
};

}  // namespace Game
