/*
 * Maps property names to the fields of a material. `ColorField` decides which colour a name means
 * for the material's shading, so `Has`, `GetColor` and `SetColor` agree. The fill and plane names
 * count only while their optional fields hold a value.
 */
#include "engine/render/material.hpp"

namespace Engine {
namespace {

constexpr std::string_view kMainTexture = "_MainTex";
constexpr std::string_view kFillAmount = "_FillAmount";
constexpr std::string_view kPlanePosition = "_PlanePosition";

// Gives a pointer to member, which callers apply to their own material, or null for a name that
// this shading lacks, such as "_Color" on a sky.
Color Material::*ColorField(Shading shading, std::string_view name) {
    if (shading != Shading::Sky) return name == "_Color" ? &Material::color : nullptr;
    if (name == "_TopColor") return &Material::topColor;
    if (name == "_MiddleColor") return &Material::middleColor;
    if (name == "_BottomColor") return &Material::bottomColor;
    return nullptr;
}

}  // namespace

const MaterialPtr& Material::Standard() {
    static const MaterialPtr standard = MakeMaterial();
    return standard;
}

bool Material::Has(std::string_view name) const {
    if (name == kMainTexture) return shading != Shading::Sky;
    if (name == kFillAmount) return fillAmount.has_value();
    if (name == kPlanePosition) return planePosition.has_value();
    return ColorField(shading, name) != nullptr;
}

Color Material::GetColor(std::string_view name) const {
    const auto field = ColorField(shading, name);
    return field ? this->*field : Color{0.0f, 0.0f, 0.0f, 0.0f};
}

void Material::SetColor(std::string_view name, const Color& value) {
    if (const auto field = ColorField(shading, name)) this->*field = value;
}

void Material::SetFloat(std::string_view name, float value) {
    // An unset amount stays unset, since giving it a value would turn a whole mesh into a
    // half-built one.
    if (name == kFillAmount && fillAmount) fillAmount = value;
}

void Material::SetVector(std::string_view name, const Vec4& value) {
    if (name == kPlanePosition && planePosition) planePosition = value;
}

void Material::SetTextureOffset(std::string_view name, const Vec2& value) {
    if (name == kMainTexture) textureOffset = value;
}

}  // namespace Engine
