/*
 * Times the walker's stay. Entering resets the clock, frames advance it and the ring, and OnFilled
 * runs when fillTime is reached. Derived areas add their behaviour through the virtual hooks.
 */
#include "game/showroom/unlock_areas/fill_area.hpp"

#include "engine/core/time.hpp"
#include "game/showroom/walker/tags.hpp"

namespace Game {

void FillArea::OnTriggerEnter(const Contact& contact) {
    if (contact.other.tag != ShowroomTags::kPlayer) return;
    visitor_ = contact.other.Get<Collider>();
    filltimeSpent = 0;
    timerStarted = true;
    OnEntered();
}

void FillArea::OnTriggerExit(const Contact& contact) {
    if (contact.other.tag == ShowroomTags::kPlayer) EndStay();
}

void FillArea::EndStay() {
    // Clears the flag as it reads it, so that an exit followed by a disable calls OnLeft just
    // once.
    if (!std::exchange(timerStarted, false)) return;
    filltimeSpent = 0;
    if (fillImage) fillImage->fillAmount = 0;
    OnLeft();
}

void FillArea::OnFrame() {
    if (!timerStarted) return;
    // A walker that is switched off reports no exit.
    if (!visitor_->IsRunning()) return EndStay();
    // While Fills returns false the progress is held, not lost.
    if (!Fills() || filltimeSpent >= fillTime) return;
    filltimeSpent += Time::Delta();
    fillImage->fillAmount = Clamp01(filltimeSpent / fillTime);
    if (filltimeSpent >= fillTime) OnFilled();
}

}  // namespace Game
