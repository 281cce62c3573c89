#pragma once

#include <string>

#include "art/geometry/mesh_builder.hpp"
#include "engine/render/blob_shadow.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/label.hpp"

/// What the pieces of the road kit have in common.
namespace Art::Trim {

inline constexpr Surface kGold{Color::Hex(0xffc424), 0.8f, 0.45f, 0.3f};
inline constexpr Surface kSteel{Color::Hex(0xdde3ee), 0.8f, 0.5f, 0.15f};
inline constexpr Surface kCharcoal{Color::Hex(0x343a52), 0.4f};
inline constexpr Surface kBulb{.color = Color::Hex(0xfff6c8), .emission = 1};

/// Bright toy plastic.
constexpr Surface Plastic(Color color) { return {color, 0.6f, 0, 0.25f}; }

/// Heavy white lettering that fills a box of `size` at `position`.
Ref<WorldLabel> AddLettering(SceneObject& parent, std::string name, std::string text, Vec3 position, Vec2 size,
                             Color outline);

BlobShadow& AddBlob(SceneObject& object, Vec2 size, float opacity = 0.4f);

}  // namespace Art::Trim
