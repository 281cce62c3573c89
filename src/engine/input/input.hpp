#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/owner.hpp"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger during one frame. Positions are pixels from the screen's bottom left.
struct Touch {
    std::int64_t finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 delta{0};  ///< Since the last frame.

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Cancelled; }
};

/// A key's value is the lower-case ASCII character it stands for, so a platform can cast its own code.
enum class Key { Backspace = '\b', Enter = '\r', Escape = 27, Space = ' ', C = 'c', Q = 'q', S = 's' };

/// The service that turns the platform's events into each frame's touches and keys.
///
/// A finger is seen to begin in one frame and to end in a later one, however quick the tap. While the game is paused
/// it sees nothing; a touch that the pause cut short is reported as cancelled in the first frame afterwards, and one
/// that began during the pause is never reported.
class Input : public Owner {
public:
    Input();

    // Fed by the platform at any time; takes effect with the next frame.

    void FingerDown(std::int64_t finger, Vec2 position) { Queue({finger, TouchPhase::Began, position}); }
    void FingerMove(std::int64_t finger, Vec2 position) { Queue({finger, TouchPhase::Moved, position}); }
    /// Lifts the finger where it last was.
    void FingerUp(std::int64_t finger) { Queue({finger, TouchPhase::Ended}); }
    void KeyDown(Key key);
    /// UTF-8.
    void Type(std::string_view text) { queuedTyping_ += text; }

    // Read by the game.

    /// Oldest first.
    std::span<const Touch> Touches() const;
    /// The pointer is the oldest finger.
    bool IsPointerHeld() const { return !Touches().empty() && Touches().front().IsDown(); }
    bool WasPointerPressed() const { return !Touches().empty() && Touches().front().phase == TouchPhase::Began; }
    /// Where the pointer is, or last was.
    Vec2 PointerPosition() const { return pointer_; }
    /// Whether the key went down this frame.
    bool WasKeyPressed(Key key) const;

    // Read by the interface, which also serves overlays.

    std::span<const Touch> TouchesEvenIfPaused() const { return touches_; }
    /// What was typed this frame, with '\b' for each backspace and '\r' for enter.
    const std::string& Typing() const { return typing_; }

private:
    void Queue(const Touch& event);
    void BeginFrame();
    /// False when the event has to wait for the next frame.
    bool Apply(const Touch& event);
    void ChooseGameTouches();
    void OnPauseChanged(bool paused);

    std::vector<Touch> queuedEvents_;
    std::vector<Touch> touches_;
    std::vector<Touch> gameTouches_;
    bool gameTouchesCutShort_ = false;
    Vec2 pointer_{0};
    std::vector<Key> queuedKeys_;
    std::vector<Key> keys_;
    std::string queuedTyping_;
    std::string typing_;
};

}  // namespace Engine
