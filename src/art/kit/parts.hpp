#pragma once

#include "art/theme/sprites.hpp"
#include "engine/core/owner.hpp"

namespace Art::Kit {

/// What a builder made. `->` reaches the outermost widget, to place it or to wire it into a field.
template <class Root>
struct Parts {
    Ref<Root> root;

    Root* operator->() const { return &*root; }
    Root& operator*() const { return *root; }
};

/// One of the theme's icons, any other sprite, or nothing.
struct Artwork : Sprite {
    Artwork() = default;
    Artwork(Icon icon) : Sprite(SpriteOf(icon)) {}
    Artwork(Sprite sprite) : Sprite(std::move(sprite)) {}
};

}  // namespace Art::Kit
