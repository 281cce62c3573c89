#pragma once

#include "engine/ui/widget.hpp"
#include "game/prelude.hpp"

namespace Game::UIExtensions {

/// Whether the point lies in a rectangle of the widget's size centred on its anchored position, edges included.
inline bool ContainsPoint(const Widget& widget, Vec2 point) {
    const Vec2 distance = glm::abs(point - widget.AnchoredPosition());
    return distance.x <= widget.Width() / 2 && distance.y <= widget.Height() / 2;
}

}  // namespace Game::UIExtensions
