#pragma once

#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/render/layer_mask.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

/// Looks along its object's z axis while enabled. Screen points are pixels from the bottom left.
class Camera : public Component {
public:
    /// What lies behind the camera's objects.
    enum class Backdrop { Sky, Color, EarlierCameras };

    /// The shape of screen that `fieldOfView` and `orthographicSize` are given for.
    static constexpr float kFramedAspect = 9.0f / 16.0f;

    /// Vertical, in degrees. A wider screen shows more at the sides; a narrower one more above and below.
    float fieldOfView = 60.0f;
    float orthographicSize = 0.0f;  ///< Half the view's height in units; 0 is perspective.
    float nearPlane = 0.3f;
    float farPlane = 400.0f;

    LayerMask cullingMask = kAllLayers;
    int depth = 0;  ///< Cameras draw from low to high; among equals, the one enabled last draws last.
    Backdrop backdrop = Backdrop::Sky;
    Color backgroundColor{0.84f, 0.88f, 0.95f, 1.0f};
    bool fog = true;                        ///< False ignores the environment's fog.
    TexturePtr target;                      ///< From `Texture::ForCamera`; none is the screen.
    Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};  ///< The share of the screen or target that it fills.

    /// The enabled cameras in drawing order.
    static std::vector<Ref<Camera>> All();
    /// The topmost camera that fills the screen, which is the one the player looks through; empty when there is none.
    static Ref<Camera> Main();
    /// Whether nothing that earlier cameras drew to the screen shows.
    bool FillsScreen() const;

    Mat4 WorldToView() const;
    /// For a viewport `aspect` times as wide as high.
    Mat4 Projection(float aspect) const;
    /// The viewport in pixels, on a screen of `screenSize` unless there is a target.
    Rect PixelArea(Vec2 screenSize) const;

    /// z of the result is the distance in front of the camera's plane; negative is behind it.
    Vec3 WorldToScreen(const Vec3& point) const;
    /// The inverse of `WorldToScreen`.
    Vec3 ScreenToWorld(const Vec3& point) const;

    void OnEnable() override;
};

}  // namespace Engine
