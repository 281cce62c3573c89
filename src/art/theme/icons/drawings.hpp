#pragma once

#include <span>
#include <string_view>

#include "art/theme/icon.hpp"
#include "art/theme/sticker.hpp"

namespace Art {

/// How one icon is made.
struct IconDrawing {
    Icon icon;
    std::string_view name;
    void (*draw)(Sticker&);
    bool large = false;  ///< Shown big enough to need more pixels.
};

std::span<const IconDrawing> PrizeIcons();
std::span<const IconDrawing> HonourIcons();
std::span<const IconDrawing> SignIcons();
std::span<const IconDrawing> SettingsIcons();
std::span<const IconDrawing> PeopleIcons();
std::span<const IconDrawing> MotoringIcons();

/// A small car from the side, heading right.
void DrawCar(Sticker& sticker, Tone paint);

}  // namespace Art
