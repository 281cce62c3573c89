/*
 * Collects platform events in queues and, at the input stage of each frame, turns them into a
 * picture that holds for that frame. Events first update the full list of touches, from which a
 * second list is chosen for the game unless it is paused. An event that can't be shown yet goes
 * back into the queue. A pause marks the game's list as cut short, and the next unpaused frame
 * turns its touches into cancellations.
 */
#include "engine/input/input.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/runtime.hpp"

namespace Engine {
namespace {

bool HasFinger(const std::vector<Touch>& touches, std::int64_t finger) {
    return std::ranges::find(touches, finger, &Touch::finger) != touches.end();
}

}  // namespace

Input::Input() {
    Runtime::Current().On(Stage::Input).Connect(*this, &Input::BeginFrame);
    Runtime::Current().pauseChanged.Connect(*this, &Input::OnPauseChanged);
}

void Input::KeyDown(Key key) {
    queuedKeys_.push_back(key);
    if (key == Key::Backspace || key == Key::Enter) queuedTyping_ += static_cast<char>(key);
}

std::span<const Touch> Input::Touches() const {
    if (Runtime::Current().IsPaused()) return {};
    return gameTouches_;
}

bool Input::WasKeyPressed(Key key) const {
    return !Runtime::Current().IsPaused() && std::ranges::count(keys_, key) > 0;
}

void Input::Queue(const Touch& event) {
    if (!Runtime::Current().IsInBackground()) queuedEvents_.push_back(event);
}

void Input::BeginFrame() {
    keys_ = std::exchange(queuedKeys_, {});
    typing_ = std::exchange(queuedTyping_, {});

    // Finished touches have had their frame. They go before the new events are applied, so the
    // same finger can begin again.
    std::erase_if(touches_, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : touches_) touch = {touch.finger, TouchPhase::Stationary, touch.position};
    for (const Touch& event : std::exchange(queuedEvents_, {})) {
        // Once one event of a finger waits, its later ones wait too, which keeps their order.
        // Began, Moved and Ended arriving together give Began in this frame and the other two in
        // the next.
        if (HasFinger(queuedEvents_, event.finger) || !Apply(event)) queuedEvents_.push_back(event);
    }
    if (!Runtime::Current().IsPaused()) ChooseGameTouches();
}

bool Input::Apply(const Touch& event) {
    const auto touch = std::ranges::find(touches_, event.finger, &Touch::finger);
    if (touch == touches_.end()) {
        // A move or release of an unknown finger is dropped, for instance after the lists were
        // cleared in the background.
        if (event.phase == TouchPhase::Began) touches_.push_back(event);
        return true;
    }
    if (touch->phase == TouchPhase::Began || !touch->IsDown()) return false;
    if (event.phase == TouchPhase::Began) {
        // The platform lost this finger's release.
        touch->phase = TouchPhase::Cancelled;
        // The new Began waits until the next frame has removed the cancelled touch.
        return false;
    }
    touch->phase = event.phase;
    if (event.phase == TouchPhase::Moved) {
        touch->delta += event.position - touch->position;
        touch->position = event.position;
    }
    return true;
}

void Input::ChooseGameTouches() {
    std::vector<Touch> before = std::exchange(gameTouches_, {});
    if (std::exchange(gameTouchesCutShort_, false)) {
        for (const Touch& touch : std::exchange(before, {})) {
            const auto again = std::ranges::find(touches_, touch.finger, &Touch::finger);
            // This finger has already begun another touch, which the loop below reports; a
            // cancellation as well would list the finger twice.
            if (again != touches_.end() && again->phase == TouchPhase::Began) continue;
            gameTouches_.push_back({touch.finger, TouchPhase::Cancelled, touch.position});
        }
    }
    std::erase_if(before, [](const Touch& touch) { return !touch.IsDown(); });
    for (const Touch& touch : touches_) {
        // A finger that began during the pause is neither new now nor in `before`, so it stays
        // hidden until it is lifted.
        if (touch.phase == TouchPhase::Began || HasFinger(before, touch.finger)) gameTouches_.push_back(touch);
    }
    if (!gameTouches_.empty()) pointer_ = gameTouches_.front().position;
}

void Input::OnPauseChanged(bool paused) {
    if (!paused) {
        // The rest of this frame already belongs to the game again.
        for (Touch& touch : gameTouches_) touch = {touch.finger, TouchPhase::Cancelled, touch.position};
        return;
    }
    gameTouchesCutShort_ = true;
    // `Queue` ignores events in the background, so a release there goes unnoticed and a finger
    // kept here would seem held afterwards.
    if (Runtime::Current().IsInBackground()) {
        touches_.clear();
        queuedEvents_.clear();
    }
}

}  // namespace Engine
