#pragma once

#include "art/people/gender.hpp"
#include "art/prelude.hpp"
#include "engine/render/mesh.hpp"

namespace Art {

/// One row of `assets/people/wardrobe.json`. The hands on the wheel and the walker in the showroom are the same person.
struct Wardrobe {
    Surface skin, nails, hair, eyes, jewellery;
    Surface jacket, stripe, shirt, trousers, shoes, cap;
};

const Wardrobe& WardrobeOf(Gender gender);

}  // namespace Art
