#pragma once

#include <string>

#include "art/kit/ornaments.hpp"
#include "game/ui/tutorials/tutorial_arrow_movement.hpp"
#include "scenes/prelude.hpp"

namespace Scenes {

/// A hidden arrow that bobs above `target`, pointing down at it from `gap` away. `size` is in canvas units.
inline Widget& AddTutorialArrow(Widget& target, std::string name, float gap = 0, float size = 76) {
    Picture& arrow = Kit::AddIcon(target, std::move(name), Icon::GuideArrow, size);
    arrow.At(Anchor::Top, 0, gap + size / 2).Hidden().Object().Add<TutorialArrowMovement>();
    return arrow;
}

}  // namespace Scenes
