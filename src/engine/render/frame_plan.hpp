#pragma once

#include <array>
#include <optional>
#include <variant>
#include <vector>

#include "engine/render/draw_list.hpp"
#include "engine/render/environment.hpp"
#include "engine/render/model.hpp"

namespace Engine {

struct PointLight {
    Vec3 position{0.0f};
    float range = 0.0f;
    Color color{};
    float intensity = 1.0f;
};

/// The lights that reach one mesh.
struct Lighting {
    static constexpr int kMaxPoints = 4;

    Vec3 keyDirection{0.0f, -1.0f, 0.0f};  ///< The way the light travels; unit length.
    Color keyColor{};
    float keyIntensity = 1.0f;
    int pointCount = 0;
    std::array<PointLight, kMaxPoints> points{};
};

struct MeshDraw {
    MeshPtr mesh;
    MaterialPtr material;
    Mat4 transform{1.0f};
    Lighting lighting{};
    std::optional<float> solidBelow{};  ///< The world height that parts a half-built mesh from its ghost.
    bool ghost = false;                 ///< Draws what lies above `solidBelow` instead.
};

struct ListDraw {
    DrawList list;
    Mat4 transform{1.0f};
    bool depthTest = true;
    bool fog = true;
};

struct ShadowPlan {
    Mat4 worldToLight{1.0f};  ///< To clip space.
    float width = 0.0f;       ///< Of the area covered, in units.
    std::vector<MeshDraw> casters;
};

/// All that one camera sees, culled and in drawing order.
struct ViewPlan {
    TexturePtr target{};  ///< None is the screen.
    Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};
    Mat4 worldToClip{1.0f};
    Vec3 eye{0.0f};
    Environment environment{};
    bool drawSky = false;
    std::optional<Color> background{};  ///< With neither this nor the sky, the picture so far stays.

    std::optional<ShadowPlan> shadow{};
    std::vector<MeshDraw> opaque{};                           ///< Near to far.
    std::vector<std::variant<MeshDraw, ListDraw>> blended{};  ///< By order, then far to near.
};

/// One frame, ready for any graphics device: the views in order, then the screen's triangles over them.
struct FramePlan {
    std::vector<ViewPlan> views;
    DrawList screen;
};

/// Plans a frame of the running scene for a screen of `screenSize` pixels.
FramePlan PlanFrame(Vec2 screenSize);

/// Plans the picture of a portrait whose texture is `aspect` times as wide as high.
ViewPlan PlanPortrait(const Portrait& portrait, float aspect);

}  // namespace Engine
