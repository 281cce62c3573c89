#include "art/kit/text_styles.hpp"

#include "engine/core/math.hpp"

namespace Art::Kit {

TextStyle Outlined(float size, Tone ground) {
    // Small text needs a larger share of outline to look as heavy as large text.
    const float outline = Lerp(0.115f, 0.085f, InverseLerp(18, 56, size));
    return {.size = size, .outline = outline, .outlineColor = Palette::Of(ground).outline, .shadow = 0.065f};
}

TextStyle Coloured(float size, Tone tone) {
    const Shades& shades = Palette::Of(tone);
    TextStyle style = Outlined(size, tone);
    style.color = Lerp(shades.light, shades.base, 0.4f);
    return style;
}

TextStyle Plain(float size, TextAlign align) {
    return {.size = size, .color = Palette::Of(Tone::Navy).dark, .align = align};
}

TextStyle Paragraph(float size, TextAlign align) {
    return {.size = size, .color = Palette::Of(Tone::Navy).base, .align = align, .wrap = true, .lineSpacing = 1.2f};
}

}  // namespace Art::Kit
