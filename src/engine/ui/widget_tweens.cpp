/*
 * Builds tweens by handing `To` an owner, a getter and a setter for one value of a widget, with a
 * target and a duration. Public fields go through a pair of lambdas, while values behind accessors
 * go through bound member functions, so that each step runs the setter.
 */
#include "engine/ui/widget_tweens.hpp"

#include "engine/ui/label.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"

namespace Engine::Tweens {
namespace {

// The lambdas keep a reference to the field, not a copy, so the field must be part of the owner or
// live at least as long.
template <class T>
Tween ToField(const Owner& owner, T& field, T to, float duration) {
    return To(
        owner, [&field] { return field; }, [&field](T value) { field = value; }, to, duration);
}

template <class Target, class T>
Tween ToProperty(Target& target, T (Target::*get)() const, void (Target::*set)(T), T to, float duration) {
    return To(target, std::bind_front(get, &target), std::bind_front(set, &target), to, duration);
}

}  // namespace

Tween Fade(WidgetGroup& group, float alpha, float duration) { return ToField(group, group.alpha, alpha, duration); }

Tween Fade(Picture& picture, float alpha, float duration) { return ToField(picture, picture.color.a, alpha, duration); }

Tween Fade(Label& label, float alpha, float duration) {
    // Each step takes the label's current colour and replaces only its alpha, so changes made
    // meanwhile to the other channels are kept.
    const auto set = [&label](float value) { label.SetColor(label.GetColor().WithAlpha(value)); };
    return To(
        label, [&label] { return label.GetColor().a; }, set, alpha, duration);
}

Tween Tint(Picture& picture, Color color, float duration) { return ToField(picture, picture.color, color, duration); }

Tween Tint(Label& label, Color color, float duration) {
    return ToProperty(label, &Label::GetColor, &Label::SetColor, color, duration);
}

Tween MoveAnchoredX(Widget& widget, float x, float duration) {
    // `SetAnchoredX` reads the current y whenever it is called, so a tween of y can run beside
    // this one.
    const auto get = [&widget] { return widget.AnchoredPosition().x; };
    return To(widget, get, std::bind_front(&Widget::SetAnchoredX, &widget), x, duration);
}

Tween MoveAnchoredY(Widget& widget, float y, float duration) {
    const auto get = [&widget] { return widget.AnchoredPosition().y; };
    return To(widget, get, std::bind_front(&Widget::SetAnchoredY, &widget), y, duration);
}

Tween Resize(Widget& widget, Vec2 size, float duration) {
    return ToProperty(widget, &Widget::Size, &Widget::SetSize, size, duration);
}

Tween Fill(Picture& picture, float amount, float duration) {
    return ToField(picture, picture.fillAmount, amount, duration);
}

Tween Slide(Slider& slider, float value, float duration) {
    return ToProperty(slider, &Slider::Value, &Slider::SetValue, value, duration);
}

}  // namespace Engine::Tweens
