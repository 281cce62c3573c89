/*
 * Scrolls by moving one content widget along one axis and reading the offset back from its
 * position, so no second copy can disagree. While held, drags set the offset and measure a
 * velocity; once released, `Coast` spends that velocity and pulls any excess back into range each
 * late frame.
 */
#include "engine/ui/scroll_view.hpp"

#include <utility>

#include "engine/core/time.hpp"
#include "engine/ui/layout.hpp"

namespace Engine {
namespace {

/// The share of a drag past either end that the content follows.
constexpr float kStretch = 0.35f;
// Rates of exponential decay, per second.
constexpr float kFriction = 2.5f;
constexpr float kFrictionPastEnd = 30;
constexpr float kSpring = 12;
constexpr float kVelocityMemory = 25;
/// Units a second.
constexpr float kRestingSpeed = 8;

}  // namespace

void ScrollView::Attach() {
    Blocking().Clipped().AddWidget("content").Dock(Anchor::Top).FillX().Into(content_);
    Widget::Attach();
}

ScrollView& ScrollView::Horizontal() {
    axis_ = 0;
    content_->Dock(Anchor::Left).FillY().FollowContent(0);
    return *this;
}

float ScrollView::Offset() const { return content_->AnchoredPosition()[axis_] * Sign(); }

float ScrollView::MaxOffset() const { return std::max(0.0f, content_->Size()[axis_] - Size()[axis_]); }

void ScrollView::SetOffset(float offset) {
    if (auto* layout = content_->Object().Get<Layout>()) layout->Arrange();
    Halt();
    MoveContent(Clamped(offset));
}

float ScrollView::NormalizedPosition() const {
    const float share = InverseLerp(0, MaxOffset(), Offset());
    return axis_ == 1 ? 1 - share : share;
}

void ScrollView::SetNormalizedPosition(float position) {
    // Arranges the content first, since the next line reads `MaxOffset()` before its own call
    // could. With content of 500 in a view of 200, a vertical position of 0.25 gives 0.75 * 300 =
    // 225.
    SetOffset(0);
    SetOffset((axis_ == 1 ? 1 - position : position) * MaxOffset());
}

float ScrollView::OffsetCentring(const Widget& item) const {
    if (auto* layout = content_->Object().Get<Layout>()) layout->Arrange();
    // Summed rather than taken through world space, which is lost while a panel is scaled to nothing.
    Vec2 centre = item.LocalRect().Centre();
    for (const SceneObject* object = &item.Object(); object && object != &content_->Object();
         object = object->Parent()) {
        centre += Vec2(object->LocalPosition());
    }
    // The content's pivot is at its start, so an item centred 300 below the top has y = -300; in a
    // view 200 high that gives 300 - 100 = 200.
    return Clamped(-centre[axis_] * Sign() - Size()[axis_] / 2);
}

void ScrollView::OnPress(Vec2 pixel) {
    held_ = true;
    Halt();
    const float inRange = Clamped(Offset());
    // Dividing the excess by `kStretch` undoes what `OnDrag` does to it, so content caught past
    // its end does not jump: -35 becomes -100, which a drag maps back to -35.
    grip_ = inRange + (Offset() - inRange) / kStretch - FromScreen(pixel)[axis_] * Sign();
}

void ScrollView::OnDrag(Vec2 pixel, bool) {
    const float wanted = grip_ + FromScreen(pixel)[axis_] * Sign();
    const float offset = Lerp(Clamped(wanted), wanted, kStretch);
    if (const float seconds = Time::Delta(TimeBase::Real); seconds > 0) {
        // A running average that does not depend on the frame rate; at 60 frames a second about a
        // third is new. It needs the old offset, so the content moves afterwards.
        velocity_ = Lerp((offset - Offset()) / seconds, velocity_, std::exp(-kVelocityMemory * seconds));
    }
    MoveContent(offset);
}

void ScrollView::OnLateFrame() {
    if (!held_) Coast(Time::Delta(TimeBase::Real));
    if (std::exchange(reportedOffset_, Offset()) != Offset()) scrolled.Emit();
}

void ScrollView::Coast(float seconds) {
    const float offset = Offset() + velocity_ * seconds;
    const float excess = offset - Clamped(offset);
    if (velocity_ == 0 && excess == 0) return;
    velocity_ *= std::exp(-(excess == 0 ? kFriction : kFrictionPastEnd) * seconds);
    if (std::abs(velocity_) < kRestingSpeed) Halt();
    // A tiny excess snaps to zero, as exponential decay alone would never arrive.
    MoveContent(Clamped(offset) + (std::abs(excess) < 0.1f ? 0 : excess * std::exp(-kSpring * seconds)));
}

void ScrollView::MoveContent(float offset) {
    Vec2 position = content_->AnchoredPosition();
    position[axis_] = offset * Sign();
    content_->SetAnchoredPosition(position);
}

}  // namespace Engine
