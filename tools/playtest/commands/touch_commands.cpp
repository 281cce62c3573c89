/*
 * Presses, moves and lifts the driver's finger at points given as two numbers, taps or awaits
 * widgets by name, and lists the visible ones as JSON.
 */
#include <nlohmann/json.hpp>

#include "engine/core/screen.hpp"
#include "playtest/command.hpp"
#include "playtest/driver.hpp"

namespace Playtest {
namespace {

Vec2 Point(Arguments& arguments) {
    // Read in a statement of its own, because C++ leaves the order of calls within one argument
    // list open and x and y could swap.
    const double x = arguments.Number();
    return Vec2(x, arguments.Number());
}

const Command kDown("down", [](Driver& driver, Arguments& arguments, Answer&) { driver.Down(Point(arguments)); });

const Command kMove("move", [](Driver& driver, Arguments& arguments, Answer&) { driver.Move(Point(arguments)); });

const Command kUp("up", [](Driver& driver, Arguments&, Answer&) { driver.Up(); });

const Command kTap("tap", [](Driver& driver, Arguments& arguments, Answer&) {
    const std::string name = arguments.Word();
    driver.Tap(name, ToInt(arguments.NumberOr(0)));
});

const Command kUntil("until", [](Driver& driver, Arguments& arguments, Answer&) {
    const std::string name = arguments.Word();
    // Being visible is enough here, even if the widget can't be pressed yet. No frame runs if it
    // is already there.
    if (!driver.RunUntil([&] { return driver.Find(name).has_value(); }, arguments.NumberOr(30))) {
        throw std::runtime_error(name + " did not appear");
    }
});

const Command kUi("ui", [](Driver&, Arguments&, Answer& answer) {
    answer["widgets"] = Answer::array();
    for (const VisibleWidget& widget : Service<Interface>().VisibleWidgets()) {
        const Rect& rect = widget.rect;
        // Rects count y upwards, the answer downwards: on a screen 2000 high, an upper edge at
        // 1900 gives 100.
        const int top = Service<Screen>().height - RoundToInt(rect.Max().y);
        answer["widgets"].push_back(
            {{"name", widget.name},
             {"rect", {RoundToInt(rect.x), top, RoundToInt(rect.width), RoundToInt(rect.height)}},
             {"text", widget.text},
             {"tappable", widget.tappable}});
    }
});

}  // namespace
}  // namespace Playtest
