/*
 * Edits the text of a child label, which is the only place the text is kept. A tap asks the
 * interface for focus, `Type` applies letters at the end, and `Draw` adds a blinking caret while
 * focused.
 */
#include "engine/ui/text_field.hpp"

#include <cstdlib>

#include "engine/text/utf8.hpp"
#include "engine/ui/interface.hpp"
#include "engine/ui/widget_walk.hpp"

namespace Engine {

void TextField::Attach() {
    solid = true;
    Blocking().Sized(240, 44);
    const TextStyle style{.size = 22, .color = Color::Hex(0x1d2440), .align = TextAlign::Left, .colorTags = false};
    AddLabel("text", "", style).Fill(10, 0, 10, 0).Into(label_);
}

bool TextField::IsFocused() const { return Service<Interface>().FocusedField() == this; }

void TextField::OnRelease(bool tapped) {
    if (tapped) Service<Interface>().Focus(this);
}

void TextField::Type(std::string_view typing) {
    // Edited as code points, so a backspace never leaves half a UTF-8 sequence and `maxLength`
    // counts what it says.
    std::u32string text = DecodeUtf8(Text());
    for (const char32_t letter : DecodeUtf8(typing)) {
        if (letter == U'\r') {
            Service<Interface>().Focus(nullptr);
            break;
        }
        // The backspace itself falls through to `Accepts`, which must refuse it; both versions
        // here do.
        if (letter == U'\b' && !text.empty()) text.pop_back();
        if (text.size() < maxLength && Accepts(text, letter)) text += letter;
    }
    const std::string typed = EncodeUtf8(text);
    if (typed == Text()) return;
    SetText(typed);
    edited.Emit(typed);
}

void TextField::Draw(DrawList& list, const WidgetContext& context) const {
    Picture::Draw(list, context);
    if (!IsFocused() || std::fmod(Time::Now(TimeBase::Real), 1.0) > 0.6) return;
    const Rect line = label_->Lines().extent;
    const Vec2 foot = Vec2(label_->Object().LocalPosition()) + Vec2(line.Max().x + 1, line.y);
    const Color color = label_->GetColor();
    list.AddRect(context.style, context.BoxOf({foot.x, foot.y, 2, line.height}),
                 color.WithAlpha(color.a * context.alpha));
}

// `strtoll` gives 0 for an empty text or a lone minus, and saturates on its own when the digits
// overflow a `long long`.
int IntegerField::Value() const { return ToInt(static_cast<double>(std::strtoll(Text().c_str(), nullptr, 10))); }

bool IntegerField::Accepts(std::u32string_view text, char32_t letter) const {
    return (letter >= U'0' && letter <= U'9') || (letter == U'-' && text.empty());
}

}  // namespace Engine
