#pragma once

#include "art/theme/palette.hpp"
#include "engine/text/text_style.hpp"

namespace Art::Kit {

/// Heavy white text with a dark outline, which reads on anything. `ground` is the tone it stands on.
TextStyle Outlined(float size = 28, Tone ground = Tone::White);
/// The same in a bright colour: yellow for money, green for a gain, red for a loss.
TextStyle Coloured(float size, Tone tone);
/// Dark text without an outline, for one line on a panel or a light card.
TextStyle Plain(float size = 24, TextAlign align = TextAlign::Centre);
/// As `Plain`, but softer, and wrapping in the box it is given.
TextStyle Paragraph(float size = 24, TextAlign align = TextAlign::Centre);

}  // namespace Art::Kit
