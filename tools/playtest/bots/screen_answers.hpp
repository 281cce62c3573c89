#pragma once

#include <span>
#include <string_view>

namespace Playtest {

class Driver;

/// What the player wants to do with the car of this level.
enum class Wish { Any, Sell, Keep };

/// If a widget of this name can be pressed, press it.
struct ScreenAnswer {
    std::string_view widget;
    Wish onlyWhen = Wish::Any;
    /// In place of the press, for a screen that takes more than that.
    void (*act)(Driver&) = nullptr;
    /// Only while a widget of this name is visible, for a button that is otherwise left alone.
    std::string_view onlyWith = {};
};

/// How `play` answers the game's screens. The first that applies is taken.
std::span<const ScreenAnswer> ScreenAnswers();

}  // namespace Playtest
