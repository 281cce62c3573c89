#pragma once

#include <string>
#include <vector>

#include "art/theme/icon.hpp"
#include "art/theme/palette.hpp"
#include "engine/render/sprite.hpp"

namespace Art {

/// Pictures that come in every tone from `Green` to `Cream`.
enum class Plate {
    Button,       ///< Sliced. Glossy, with a lip.
    RoundButton,  ///< The same, as a disc.
    Card,         ///< Sliced. A calm outlined face for tiles and rows.
    Pill,         ///< Sliced. An outlined capsule for badges.
    Fill,         ///< Sliced. A capsule without outline, for the inside of a bar.
    Ribbon,       ///< Sliced. A title banner with folded ends, 80 high.
    Seal,         ///< A starburst for "new" and "x3".
    Car,          ///< A little car heading right.
};

inline constexpr int kPlateCount = static_cast<int>(Plate::Car) + 1;

/// Backgrounds and effects. Those up to `Fade` are white, made to be tinted.
enum class Decor {
    Square,
    Rounded,  ///< Sliced, corner radius 14.
    Capsule,  ///< Sliced.
    Frame,    ///< Sliced. The outline of a card, to show a choice.
    Shadow,   ///< Sliced. A blurred box whose edge lies 12 inside the picture.
    Circle,
    Ring,
    Glow,
    Rays,
    Shine,  ///< A slanted streak to sweep over a button.
    Sparkle,
    Fade,        ///< Solid at the top, clear at the bottom.
    Panel,       ///< Sliced. The body of a dialogue.
    Track,       ///< Sliced. A dark outlined capsule behind counters and bars.
    Bubble,      ///< Sliced. The body of a speech bubble.
    BubbleTail,  ///< Points down; its top 6 units overlap the bubble.
    Pointer,     ///< An outlined white triangle pointing down, for wheels and scales.
    Dot,         ///< A plain red notification dot.
};

inline constexpr int kDecorCount = static_cast<int>(Decor::Dot) + 1;

struct NamedSprite {
    std::string name;
    Sprite sprite;
};

// Sizes are canvas units; an icon is 64 square. Each sprite has a texture of its own, which is painted when it is
// first shown.

const Sprite& SpriteOf(Icon icon);
const Sprite& SpriteOf(Plate plate, Tone tone);
const Sprite& SpriteOf(Decor decor);

/// The icons in the order of `Icon`.
const std::vector<NamedSprite>& IconSprites();
/// The country flags of `assets/theme.json`, 4 wide by 3 high.
const std::vector<NamedSprite>& FlagSprites();

}  // namespace Art
