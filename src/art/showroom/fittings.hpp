#pragma once

#include <functional>
#include <string>

#include "art/geometry/mesh_builder.hpp"
#include "engine/render/mesh_view.hpp"

// What the pieces of the showroom have in common.
namespace Art::Hall {

inline const Surface kWhiteGloss{.color = Rgb(0xf8fbff), .gloss = 0.8f};
inline const Surface kSlate{.color = Rgb(0x39456f), .gloss = 0.7f};
inline const Surface kChrome{.color = Rgb(0xe6ecf5), .gloss = 1, .metal = 0.7f};
inline const Surface kGold{.color = Rgb(0xffc529), .gloss = 1, .metal = 0.35f, .emission = 0.35f};
inline const Surface kWood{.color = Rgb(0xd99a5b), .gloss = 0.4f};
inline const Surface kLamp{.color = Rgb(0xfffbe6), .emission = 1};
// These two take the accent colour, which is the material's paint.
inline const Surface kAccent{.gloss = 0.8f, .paint = 1};
inline const Surface kAccentLight{.emission = 1, .paint = 1};

using Drawing = std::function<void(MeshBuilder&)>;

/// A child that shows the mesh called `name`, which is drawn when any piece of that name is first active.
MeshView& AddPiece(SceneObject& parent, const std::string& name, Drawing draw, const Material& material = {});
/// The same, for the building itself, whose shadows would only darken the cars.
MeshView& AddShadowlessPiece(SceneObject& parent, const std::string& name, Drawing draw, const Material& material = {});

/// For what is not unlocked yet.
Material GhostMaterial();
/// For pools and shafts of light, which fade by the alpha of their vertices.
Material GlowMaterial(Color color);

/// A flat ring at height `y` that fades from its inner edge to its outer.
void DrawFadingRing(MeshBuilder& mesh, float y, float innerRadius, float outerRadius, float innerAlpha,
                    float outerAlpha);
/// A low round platform with a soft edge, standing on the origin.
void DrawDisc(MeshBuilder& mesh, float radius, float height, int sides = 32);
/// A prop of the landscapes, such as "palm", at that place and scale.
void DrawProp(MeshBuilder& mesh, std::string_view name, Color color, Vec3 position, float scale, float yaw = 0);
void DrawPottedPlant(MeshBuilder& mesh, Vec3 position, float scale = 1);

}  // namespace Art::Hall
