#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.hpp"

namespace Engine {

/// A stretch of text in one colour.
struct TextRun {
    std::string text;
    std::optional<Color> color{};  ///< None is the label's own.
};

/// "#RRGGBB", "#RRGGBBAA" or a plain name such as "yellow".
std::optional<Color> ParseColor(std::string_view text);

/// Splits text at its `<color=...>` and `</color>` tags, which may nest. Anything else in angle brackets is text.
std::vector<TextRun> ParseColorTags(std::string_view text);

/// The text as a player reads it.
std::string WithoutColorTags(std::string_view text);

}  // namespace Engine
