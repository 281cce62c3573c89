#pragma once

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

namespace Engine {

/// A picture that is a texture or a piece of one.
struct Sprite {
    TexturePtr texture{};
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    Vec2 size{0.0f};    ///< Its natural size, in canvas units.
    Vec4 border{0.0f};  ///< Left, bottom, right and top margins that slicing keeps unstretched, in the units of `size`.

    /// The whole of `texture`, one unit to a pixel.
    static Sprite Of(TexturePtr texture) {
        const Vec2 size = texture ? texture->Size() : Vec2(0.0f);
        return {.texture = std::move(texture), .size = size};
    }

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite&) const = default;
};

}  // namespace Engine
