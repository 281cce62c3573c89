#pragma once

#include <string>

#include "art/kit/ornaments.hpp"
#include "game/ui/tutorials/tutorial_arrow_movement.hpp"
#include "scenes/prelude.hpp"

namespace Scenes {

/// A hidden arrow that bobs above `target`, pointing down at it from `gap` away.
inline Widget& AddTutorialArrow(Widget& target, std::string name, float gap = 0) {
    constexpr float kSize = 76;
    Picture& arrow = Kit::AddIcon(target, std::move(name), Icon::GuideArrow, kSize);
    arrow.At(Anchor::Top, 0, gap + kSize / 2).Hidden().Object().Add<TutorialArrowMovement>();
    return arrow;
}

}  // namespace Scenes
