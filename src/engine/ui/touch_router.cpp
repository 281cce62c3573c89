/*
 * Keeps one press per finger and turns its touches into press, drag and release calls on the
 * control where it began. A scroll view around that control can take the finger over midway. A
 * press is out of the list while `Continue` decides its fate, and goes back only if the finger is
 * still down.
 */
#include "engine/ui/touch_router.hpp"

#include <algorithm>
#include <utility>

#include "engine/input/input.hpp"
#include "engine/ui/interface.hpp"
#include "engine/ui/scroll_view.hpp"

namespace Engine {
namespace {

/// Canvas units that a finger may stray before it counts as dragging.
constexpr float kDragThreshold = 10;

Control* AsControl(const Ref<Widget>& widget) { return dynamic_cast<Control*>(widget.Get()); }

void Release(const Ref<Widget>& widget, bool tapped) {
    if (Control* control = AsControl(widget)) control->OnRelease(tapped);
}

}  // namespace

void TouchRouter::Route(const Touch& touch, const TouchHit& hit) {
    const auto press = std::ranges::find(presses_, touch.finger, &Press::finger);
    if (press == presses_.end()) {
        if (touch.phase == TouchPhase::Began) Begin(touch, hit);
        return;
    }
    // Taken out of the list first: a control's handlers may pause the game, which cancels every press.
    const Press current = *press;
    presses_.erase(press);
    if (touch.phase != TouchPhase::Began) return Continue(current, touch, hit);
    Release(current.control, false);
    Begin(touch, hit);
}

void TouchRouter::CancelAll() {
    // The list is emptied before any handler runs, so a handler that calls back in finds no
    // presses left.
    for (const Press& press : std::exchange(presses_, {})) Release(press.control, false);
}

void TouchRouter::Begin(const Touch& touch, const TouchHit& hit) {
    if (!hit.interactable || IsHeld(hit.control)) return;
    Control* control = AsControl(hit.control);
    auto* scrollView = control && control->KeepsDrags() ? nullptr : hit.widget->Object().GetInAncestors<ScrollView>();
    if (scrollView) scrollView->Halt();
    // Recorded even without a control, so a drag that starts on plain content can still scroll. It
    // precedes `OnPress`, so a cancel from within that handler finds it.
    presses_.push_back({touch.finger, touch.position, hit.control, scrollView});
    if (control) control->OnPress(touch.position);
}

void TouchRouter::Continue(Press press, const Touch& touch, const TouchHit& hit) {
    const Vec2 travel = (touch.position - press.start) / Service<Interface>().PixelsPerUnit();
    if (ScrollView* view = press.scrollView.Get(); view && view->IsInteractable() && !IsHeld(view) &&
                                                   glm::length(travel) > kDragThreshold && view->Follows(travel)) {
        Release(std::exchange(press.control, view), false);
        press.scrollView = nullptr;
        // Pressed at the starting point, not the present one, so the drag below makes the content
        // catch up with the whole travel.
        view->OnPress(press.start);
    }

    Control* control = AsControl(press.control);
    if (control &&
        (!press.control->IsRunning() || !control->IsInteractable() || touch.phase == TouchPhase::Cancelled)) {
        return control->OnRelease(false);
    }
    // Put back before the handlers run, so that `CancelAll` called from one of them removes it for
    // good.
    if (touch.IsDown()) presses_.push_back(press);
    if (!control) return;

    const bool inside = hit.control == press.control.Get();
    // A finger that moved as it lifted gets one last drag, so the control ends at the final
    // position.
    if (touch.IsDown() || touch.delta != Vec2(0)) control->OnDrag(touch.position, inside);
    if (!touch.IsDown()) control->OnRelease(inside);
}

bool TouchRouter::IsHeld(const Widget* control) const {
    return control &&
           std::ranges::any_of(presses_, [control](const Press& press) { return press.control.Get() == control; });
}

}  // namespace Engine
