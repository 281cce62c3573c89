#include "playtest/layout_faults.hpp"

#include "engine/core/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/interface.hpp"
#include "engine/ui/scroll_view.hpp"

namespace Playtest {
namespace {

using namespace Engine;

constexpr float kLeastShareOfHeight = 1.0f / 24;
/// In pixels, for rounding.
constexpr float kSlack = 1;

bool Scrolls(Widget* widget) {
    while (widget && !dynamic_cast<ScrollView*>(widget)) widget = widget->ParentWidget();
    return widget != nullptr;
}

bool Holds(const Widget& outer, Widget* widget) {
    while (widget && widget != &outer) widget = widget->ParentWidget();
    return widget != nullptr;
}

/// A button as wide as the screen is a backdrop that takes a tap anywhere.
std::vector<VisibleWidget> Buttons() {
    std::vector<VisibleWidget> buttons = Service<Interface>().VisibleWidgets();
    std::erase_if(buttons, [](const VisibleWidget& each) {
        return !dynamic_cast<Button*>(each.widget.Get()) || each.rect.width > Service<Screen>().Size().x - kSlack;
    });
    return buttons;
}

const char* FaultOf(const VisibleWidget& button) {
    const Vec2 screen = Service<Screen>().Size();
    const float banner = Service<Interface>().BottomInset() * Service<Interface>().PixelsPerUnit();
    const Rect whole = button.widget->ScreenRect();
    const Rect reach = Scrolls(button.widget.Get()) ? button.rect : whole;
    if (std::min(reach.x, reach.y) < -kSlack || reach.Max().x > screen.x + kSlack || reach.Max().y > screen.y + kSlack)
        return "reaches off the screen";
    if (reach.y < banner - kSlack) return "reaches under the banner";
    if (button.tappable && std::min(whole.width, whole.height) < screen.y * kLeastShareOfHeight - kSlack)
        return "is too small";
    return nullptr;
}

bool Collide(const VisibleWidget& below, const VisibleWidget& above) {
    if (!below.tappable || !above.tappable || Holds(*below.widget, above.widget.Get())) return false;
    const Rect common = below.rect.Intersection(above.rect);
    return std::min(common.width, common.height) > 4 * kSlack;
}

}  // namespace

std::set<std::string> LayoutFaults() {
    std::set<std::string> faults;
    const std::vector<VisibleWidget> buttons = Buttons();
    for (auto button = buttons.begin(); button != buttons.end(); ++button) {
        if (const char* fault = FaultOf(*button)) faults.insert(button->name + " " + fault);
        for (auto below = buttons.begin(); below != button; ++below) {
            if (Collide(*below, *button)) faults.insert(button->name + " lies on " + below->name);
        }
    }
    return faults;
}

}  // namespace Playtest
