#pragma once

#include "art/kit/kit.hpp"
#include "scenes/prelude.hpp"

namespace Scenes {

/// The game's name over a backdrop, as shown while it loads.
Kit::ScreenParts BuildTitlePage(SceneObject& parent, std::string name);

}  // namespace Scenes
