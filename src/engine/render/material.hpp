#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

namespace Engine {

enum class Shading {
    Lit,    ///< Ambient, key and point lights, under a clear coat as glossy as each vertex says.
    Unlit,  ///< The colours as they are.
    Sky,    ///< The three-colour gradient behind everything; see `Environment::sky`.
};

enum class Blend { Opaque, Transparent, Additive };

struct Material;
using MaterialPtr = std::shared_ptr<Material>;

/// How a mesh is drawn. A surface's colour is its vertex colour times `color` times `texture`, and where the vertex
/// takes paint, also times `paint` and `pattern`.
struct Material {
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};  ///< Its alpha counts only when `blend` is not opaque.

    TexturePtr texture{};  ///< Laid on by the vertices' uv times `textureScale` plus `textureOffset`.
    Vec2 textureScale{1.0f};
    Vec2 textureOffset{0.0f};

    Color paint{1.0f, 1.0f, 1.0f, 1.0f};
    TexturePtr pattern{};       ///< Projected along the object's three axes, so it needs no uv. Should repeat.
    float patternScale = 0.5f;  ///< Repeats in one unit.
    float paintMetal = 0.0f;    ///< Added to the metal of painted vertices.

    float emission = 0.0f;  ///< Added to every vertex's.
    bool fog = true;
    bool twoSided = false;
    int order = 0;  ///< Among see-through things, as `DrawPlacement::order`.

    /// Something being built is solid up to a height and a ghost above it. The height is the world y of
    /// `planePosition`, or lies `fillAmount` (0 to 1) of the way up the mesh. With neither the mesh is whole.
    std::optional<float> fillAmount{};
    std::optional<Vec4> planePosition{};
    Color ghostColor{0.55f, 0.85f, 1.0f, 0.45f};

    Color topColor{0.16f, 0.55f, 0.98f, 1.0f};    ///< A sky's, high up.
    Color middleColor{0.80f, 0.93f, 1.0f, 1.0f};  ///< A sky's, at the horizon.
    Color bottomColor{0.80f, 0.93f, 1.0f, 1.0f};  ///< A sky's, below the horizon.

    /// The plain lit material that views share until they are given another.
    static const MaterialPtr& Standard();

    /// @name Properties by name
    /// "_Color" and "_MainTex" on surfaces; "_TopColor", "_MiddleColor" and "_BottomColor" on skies; "_FillAmount" and
    /// "_PlanePosition" where that field is set. Writing one that the material lacks does nothing.
    /// @{
    bool Has(std::string_view name) const;
    /// Transparent black when the material lacks it.
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, const Color& value);
    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, const Vec4& value);
    void SetTextureOffset(std::string_view name, const Vec2& value);
    /// @}
};

inline MaterialPtr MakeMaterial(Material material = {}) { return std::make_shared<Material>(std::move(material)); }

}  // namespace Engine
