#pragma once

#include "engine/tween/tweens.hpp"

namespace Engine {
class Label;
class Picture;
class ScrollView;
class Slider;
class Widget;
class WidgetGroup;
}  // namespace Engine

/// Tweens of widgets. Each is owned by the component that it changes.
namespace Engine::Tweens {

Tween Fade(WidgetGroup& group, float alpha, float duration);
/// Only the picture or the label itself; fade its `Group()` to take its children along.
Tween Fade(Picture& picture, float alpha, float duration);
Tween Fade(Label& label, float alpha, float duration);
Tween Tint(Picture& picture, Color color, float duration);
Tween Tint(Label& label, Color color, float duration);

/// One coordinate only; the other stays free.
Tween MoveAnchoredX(Widget& widget, float x, float duration);
Tween MoveAnchoredY(Widget& widget, float y, float duration);
Tween Resize(Widget& widget, Vec2 size, float duration);

Tween Fill(Picture& picture, float amount, float duration);
Tween Slide(Slider& slider, float value, float duration);

}  // namespace Engine::Tweens
