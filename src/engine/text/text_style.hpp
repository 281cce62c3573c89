#pragma once

#include "engine/core/color.hpp"

namespace Engine {

enum class TextAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a text looks and how it takes to its box. Lengths in ems follow the size, also when it shrinks to fit.
struct TextStyle {
    float size = 28.0f;  ///< The em, in the units of the box. Capitals are about two thirds of it.
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    TextAlign align = TextAlign::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;        ///< Breaks lines at spaces to keep within the box. "\n" always breaks.
    bool shrinkToFit = true;  ///< Takes a smaller size when the box is too small for this one.
    float outline = 0.0f;     ///< Ems, at most 0.2.
    Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float shadow = 0.0f;       ///< Ems by which a copy in the outline's colour is dropped below the text.
    float lineSpacing = 1.1f;  ///< Ems from one baseline to the next.
    bool colorTags = true;     ///< Whether `<color=yellow>...</color>` is obeyed or shown.

    bool operator==(const TextStyle&) const = default;
};

}  // namespace Engine
