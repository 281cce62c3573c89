#pragma once

#include <span>
#include <string_view>

#include "art/geometry/mesh_builder.hpp"

/// The things that dioramas are made of, by the names that their data uses.
namespace Art::DioramaModels {

struct Model {
    std::string_view name;
    void (*draw)(MeshBuilder& mesh, Color color);
};

std::span<const Model> GroundModels();
std::span<const Model> ForestModels();
std::span<const Model> DesertModels();
std::span<const Model> IslandModels();

inline constexpr Color kWood = Rgb(0xc98a4b);
inline constexpr Color kDarkWood = Rgb(0x86532e);
inline constexpr Color kCream = Rgb(0xfff3dc);
inline constexpr Color kInk = Rgb(0x2c2f3a);
inline constexpr Color kStone = Rgb(0xb4bac6);
inline constexpr Color kSand = Rgb(0xffe2a0);
inline constexpr Surface kGold{.color = Rgb(0xffc926), .gloss = 0.8f, .emission = 0.35f};
inline constexpr Surface kLamplight{.color = Rgb(0xffe27a), .emission = 1};

/// Lit a little from within, so that its shaded side stays cheerful.
inline Surface Toy(Color color, float gloss = 0) { return {.color = color, .gloss = gloss, .emission = 0.18f}; }

/// A doorway or window with a round top, standing on `foot` in a wall that faces -z.
void Arch(MeshBuilder& mesh, Vec3 foot, Vec2 size);
/// A pole from `foot` with a three-cornered flag.
void Pennant(MeshBuilder& mesh, Vec3 foot, float height, Color color);
/// Turns a profile about the y axis in upright stripes of two colours.
void Gores(MeshBuilder& mesh, const std::vector<Vec2>& profile, int count, Color first, Color second);
/// A pair, mirrored in x.
void Eyes(MeshBuilder& mesh, Vec3 right, float radius);

}  // namespace Art::DioramaModels
