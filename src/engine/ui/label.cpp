#include "engine/ui/label.hpp"

#include "engine/text/rich_text.hpp"
#include "engine/ui/widget_walk.hpp"

namespace Engine {

void Label::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Invalidate();
}

void Label::SetStyle(const TextStyle& style) {
    style_ = style;
    Invalidate();
}

Label& Label::Tinted(Color color) {
    SetColor(color);
    return *this;
}

Label& Label::FontSized(float size) {
    style_.size = size;
    Invalidate();
    return *this;
}

Label& Label::Aligned(TextAlign align, VerticalAlign verticalAlign) {
    style_.align = align;
    style_.verticalAlign = verticalAlign;
    Invalidate();
    return *this;
}

Label& Label::Wrapped() {
    style_.wrap = true;
    Invalidate();
    return *this;
}

const TextLayout& Label::Lines() const {
    if (!lines_) lines_ = LayOutText(text_, style_, LocalRect());
    return *lines_;
}

void Label::Invalidate() {
    lines_.reset();
    if (!FollowsContent(0) && !FollowsContent(1)) return;
    const Rect room{0, 0, FollowsContent(0) ? 0 : Width(), FollowsContent(1) ? 0 : Height()};
    SetNaturalSize(text_.empty() ? Vec2(0, style_.size) : LayOutText(text_, style_, room).extent.Size());
}

void Label::Draw(DrawList& list, const WidgetContext& context) const {
    if (!Label::HasPresence()) return;
    TextStyle style = style_;
    if (context.style.mode == DrawMode::Greyscale) {
        const Color outline = style.outlineColor;
        const float grey = (outline.r + outline.g + outline.b) / 3;
        style.outlineColor = {grey, grey, grey, outline.a};
    }
    DrawText(list, context.style, context.transform, Lines(), style, context.alpha);
}

bool Label::HasPresence() const { return !text_.empty() && style_.color.a >= kFadedOut; }

std::string Label::Caption() const { return style_.colorTags ? WithoutColorTags(text_) : text_; }

DrawPlacement WorldLabel::Placement() const {
    const float reach = glm::length(Size()) + Style().size;
    return {.space = DrawSpace::Local,
            .order = sortingOrder,
            .depthTest = depthTest,
            .bounds = Bounds{Vec3(-reach), Vec3(reach)}};
}

void WorldLabel::Draw(DrawList& list, const DrawView& view) {
    WidgetContext context;
    if (const auto* group = Object().Get<WidgetGroup>()) context.Apply(*group);
    if (facesCamera) {
        context.transform =
            Mat4(glm::mat3_cast(glm::inverse(Object().Rotation())) * Mat3(view.right, view.up, view.forward));
    }
    Label::Draw(list, context);
}

WorldLabel& AddWorldLabel(SceneObject& parent, std::string name, std::string text, const TextStyle& style,
                          Vec3 localPosition) {
    auto& label = parent.AddChild(std::move(name)).Add<WorldLabel>();
    label.At(0, 0).SetStyle(style);
    label.SetText(std::move(text));
    label.Object().SetLocalPosition(localPosition);
    return label;
}

}  // namespace Engine
