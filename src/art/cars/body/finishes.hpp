#pragma once

#include "art/geometry/mesh_builder.hpp"
#include "engine/render/mesh.hpp"

/// The materials that cars and their parts are made of.
namespace Art::Finish {

inline Surface Lacquer(const Color& color) { return {.color = color, .gloss = 1}; }
inline Surface Lacquer(std::uint32_t rgb) { return Lacquer(Rgb(rgb)); }
inline Surface Matt(const Color& color) { return {.color = color, .gloss = 0.12f}; }
inline Surface Matt(std::uint32_t rgb) { return Matt(Rgb(rgb)); }
inline Surface Glowing(const Color& color) { return {.color = color, .gloss = 0.6f, .emission = 0.9f}; }
inline Surface Glowing(std::uint32_t rgb) { return Glowing(Rgb(rgb)); }

/// Takes whatever colour or coating the car is given.
inline const Surface kPaint{.gloss = 1, .paint = 1};
inline const Surface kSeam{.color = Rgb(0x606060), .paint = 1};
inline const Surface kPlastic = Matt(0x1d1f26);
inline const Surface kCarbon{.color = Rgb(0x23262f), .gloss = 0.7f};
inline const Surface kVoid{.color = Rgb(0x0b0c10)};
inline const Surface kRubber = Matt(0x2a2b31);
inline const Surface kChrome{.color = Rgb(0xd4dce8), .gloss = 1, .metal = 0.7f};
inline const Surface kSteel{.color = Rgb(0x9aa2b0), .gloss = 0.6f, .metal = 0.3f};
inline const Surface kGold{.color = Rgb(0xffc63a), .gloss = 1, .metal = 0.55f, .emission = 0.15f};
inline const Surface kIvory = Lacquer(0xf8f8f4);
inline const Surface kLens = Lacquer(0x101826);

/// Surfaces of full emission are lamps: they go into the mesh that blinks.
inline const Surface kHeadlamp{.color = Rgb(0xf6fcff), .gloss = 1, .emission = 1};
inline const Surface kTailLamp{.color = Rgb(0xff2a2a), .gloss = 1, .emission = 1};
inline const Surface kIndicator{.color = Rgb(0xffa818), .gloss = 1, .emission = 1};

}  // namespace Art::Finish
