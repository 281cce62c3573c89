#pragma once

#include "engine/core/signal.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/picture.hpp"

namespace Engine {

/// A horizontal track that shows a value. It is only a gauge until it is made `Draggable`.
class Slider : public Placeable<Slider, Picture>, public Control {
public:
    /// By a finger or by code.
    Signal<float> valueChanged;
    bool wholeNumbers = false;

    float Value() const { return value_; }
    /// Clamped to the range.
    void SetValue(float value);
    /// 0 to 1 unless set.
    void SetRange(float min, float max);
    /// How far along the range the value lies, from 0 to 1.
    float Fraction() const { return InverseLerp(min_, max_, value_); }

    /// Adds the bar that grows from the left, `inset` inside the track.
    Picture& AddFill(Sprite sprite, float inset = 0);
    /// Adds the knob that rides on the value.
    Picture& AddHandle(Sprite sprite);
    Slider& Draggable() { return Blocking(); }

    void OnPress(Vec2 pixel) override { OnDrag(pixel, true); }
    void OnDrag(Vec2 pixel, bool inside) override;

private:
    void ShowValue();

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    Ref<Widget> fill_;
    Ref<Widget> handle_;
};

}  // namespace Engine
