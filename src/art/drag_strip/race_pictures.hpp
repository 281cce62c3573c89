#pragma once

#include "art/theme/palette.hpp"
#include "engine/render/sprite.hpp"

/// Pictures for the drag race's interface. They are painted when first read.
namespace Art {

/// The face of a rev counter, 320 square. Angles are degrees clockwise from the top: the scale reaches `reach` to each
/// side, and is green between the other two and red beyond.
Sprite RevCounterSprite(float reach, float greenFrom, float greenTo);
/// As large as the face, pointing up from its middle.
Sprite RevNeedleSprite();
/// A square portrait of a driver in a helmet.
Sprite DriverSprite(Tone helmet);

}  // namespace Art
