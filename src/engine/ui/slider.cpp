/*
 * Keeps a value within a range and shows it through anchors, so the fill and handle follow when
 * the track is resized. Touches and code both go through `SetValue`, which emits only on a real
 * change.
 */
#include "engine/ui/slider.hpp"

#include <utility>

namespace Engine {

void Slider::SetValue(float value) {
    if (std::isnan(value)) value = min_;
    // Rounding comes before clamping, so the ends win: with a maximum of 2.5, 2.6 rounds to 3 and
    // ends as 2.5.
    value = std::max(min_, std::min(wholeNumbers ? std::round(value) : value, max_));
    const bool changed = std::exchange(value_, value) != value;
    ShowValue();
    if (changed) valueChanged.Emit(value);
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    SetValue(value_);
}

Picture& Slider::AddFill(Sprite sprite, float inset) {
    Picture& fill = AddWidget("fillArea").Fill(inset).AddPicture("fill", std::move(sprite)).Fill().Into(fill_);
    fill.solid = true;
    ShowValue();
    return fill;
}

Picture& Slider::AddHandle(Sprite sprite) {
    // Copies the slider's present state, so `Draggable()` has to come before this for the handle
    // to take touches.
    Picture& handle = AddPicture("handle", std::move(sprite)).Blocking(blocksTouches).Into(handle_);
    ShowValue();
    return handle;
}

void Slider::OnDrag(Vec2 pixel, bool) {
    const Rect track = LocalRect();
    SetValue(Lerp(min_, max_, InverseLerp(track.Min().x, track.Max().x, FromScreen(pixel).x)));
}

void Slider::ShowValue() {
    const float fraction = Fraction();
    if (fill_) fill_->SetAnchors({0, 0}, {fraction, 1});
    // Anchors that meet would leave the fill the length it had.
    if (fill_ && fraction == 0) fill_->FixLength(0, 0);
    if (handle_) handle_->SetAnchors({fraction, 0.5f}, {fraction, 0.5f});
}

}  // namespace Engine
