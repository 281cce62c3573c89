#pragma once

#include "art/prelude.hpp"
#include "engine/core/color.hpp"

namespace Art {

/// The theme's colour families. Green gains or goes on, red loses, yellow is money, purple is a video or ticket
/// offer, blue is neutral and grey is unavailable.
enum class Tone {
    Green,
    Red,
    Yellow,
    Purple,
    Blue,
    Orange,
    Pink,
    Sky,
    Grey,
    Navy,
    White,
    Cream,
    // Materials: icons use them, buttons and cards don't come in them.
    Wood,
    Bronze,
    Silver,
    Charcoal,
    Skin,
};

inline constexpr int kSurfaceToneCount = static_cast<int>(Tone::Cream) + 1;
inline constexpr int kToneCount = static_cast<int>(Tone::Skin) + 1;

/// One colour family, from its highlight to its outline.
struct Shades {
    Color light;
    Color base;
    Color dark;
    Color outline;
};

/// The colours of `assets/theme.json`, read on first use.
namespace Palette {

const Shades& Of(Tone tone);
/// The dark line round icons and text.
Color Ink();
/// What a panel lays over the scene behind it.
Color Dim();

}  // namespace Palette
}  // namespace Art
