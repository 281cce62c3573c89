#pragma once

#include <optional>
#include <string>

#include "engine/render/drawable.hpp"
#include "engine/text/text_layout.hpp"
#include "engine/ui/widget.hpp"

namespace Engine {

/// Shows a text. It is as large as the text until it is given a size; then the text shrinks to fit if it must.
class Label : public Placeable<Label, Widget> {
public:
    /// UTF-8, with its colour tags.
    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);
    Color GetColor() const { return style_.color; }
    /// Its alpha fades the outline and the shadow too.
    void SetColor(Color color) { style_.color = color; }
    /// The lines as they are drawn.
    const TextLayout& Lines() const;

    Label& Tinted(Color color);
    Label& FontSized(float size);
    Label& Aligned(TextAlign align, VerticalAlign verticalAlign = VerticalAlign::Middle);
    /// Breaks lines to keep within the width it is given.
    Label& Wrapped();

    void Draw(DrawList& list, const WidgetContext& context) const override;
    bool HasPresence() const override;
    std::string Caption() const override;

protected:
    void OnResized() override { Invalidate(); }

private:
    void Invalidate();

    std::string text_;
    TextStyle style_;
    mutable std::optional<TextLayout> lines_;
};

/// A label that stands in the world without a canvas. Its sizes, the style's too, are in its object's units.
class WorldLabel : public Label, public Drawable {
public:
    bool facesCamera = false;  ///< Otherwise it lies in its x-y plane and is read from -z.
    bool depthTest = true;     ///< False shows it through whatever stands in front.
    int sortingOrder = 1;      ///< Above 0, it is drawn after glass and other see-through things.

    DrawPlacement Placement() const override;
    void Draw(DrawList& list, const DrawView& view) override;
    /// It draws itself, even when it hangs under a canvas.
    void Draw(DrawList&, const WidgetContext&) const override {}
};

/// On a new child of `parent`. Place it by its object; `Sized` makes a long text shrink.
WorldLabel& AddWorldLabel(SceneObject& parent, std::string name, std::string text, const TextStyle& style,
                          Vec3 localPosition = Vec3(0));

}  // namespace Engine
