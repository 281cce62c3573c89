#pragma once

#include <string>

#include "art/prelude.hpp"
#include "engine/scene/scene_object.hpp"

namespace Art::Hall {

/// Each stands on a round base of this radius, and is best seen from -z.
inline constexpr float kDecorationRadius = 2.8f;

struct Decoration {
    Ref<SceneObject> solid;
    Ref<SceneObject> ghost;
};

/// "Lounge", "Fountain", "CoffeeBar", "SlotCarTrack", "PalmGarden", "Trophy" or "Piano"; any other name throws.
Decoration BuildDecoration(SceneObject& parent, const std::string& name);

}  // namespace Art::Hall
