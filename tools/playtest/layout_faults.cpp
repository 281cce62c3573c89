#include "playtest/layout_faults.hpp"

#include "engine/core/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/interface.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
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

/// Where its lines are drawn, in pixels.
Rect InkOf(const Label& label) {
    const Rect local = label.LocalRect(), screen = label.ScreenRect(), ink = label.Lines().extent;
    const Vec2 scale = screen.Size() / glm::max(local.Size(), Vec2(1e-6f));
    return Rect::FromCorners(screen.Min() + (ink.Min() - local.Min()) * scale,
                             screen.Min() + (ink.Max() - local.Min()) * scale);
}

const Canvas* CanvasOf(const Widget* widget) {
    while (widget->ParentWidget()) widget = widget->ParentWidget();
    return dynamic_cast<const Canvas*>(widget);
}

/// A panel on a canvas of its own covers what is under it on purpose, but signs in the world stand side by side.
bool ShareASpace(const Widget& one, const Widget& other) {
    const Canvas *first = CanvasOf(&one), *second = CanvasOf(&other);
    return first == second || (first && second && first->IsInWorld() && second->IsInWorld());
}

bool Contains(const Rect& outer, const Rect& inner) { return outer.Intersection(inner).Size() == inner.Size(); }

/// The lines of `below` vanish behind a picture drawn between the two, such as a tag laid over a caption.
bool Hidden(const std::vector<VisibleWidget>& drawn, std::size_t below, std::size_t above, const Rect& ink) {
    for (std::size_t between = below + 1; between < above; ++between) {
        if (dynamic_cast<Picture*>(drawn[between].widget.Get()) && Contains(drawn[between].rect, ink)) return true;
    }
    return false;
}

std::vector<std::pair<std::size_t, Rect>> TextsIn(const std::vector<VisibleWidget>& drawn) {
    std::vector<std::pair<std::size_t, Rect>> texts;
    for (std::size_t index = 0; index < drawn.size(); ++index) {
        const auto* label = dynamic_cast<const Label*>(drawn[index].widget.Get());
        if (label && label->HasPresence()) texts.emplace_back(index, InkOf(*label));
    }
    return texts;
}

void AddTextFaults(std::set<std::string>& faults) {
    const std::vector<VisibleWidget> drawn = Service<Interface>().VisibleWidgets();
    const auto texts = TextsIn(drawn);
    for (auto above = texts.begin(); above != texts.end(); ++above) {
        for (auto below = texts.begin(); below != above; ++below) {
            const VisibleWidget &upper = drawn[above->first], &lower = drawn[below->first];
            const Rect common = above->second.Intersection(below->second);
            if (std::min(common.width, common.height) <= 4 * kSlack || !ShareASpace(*upper.widget, *lower.widget) ||
                Hidden(drawn, below->first, above->first, below->second))
                continue;
            faults.insert("the text of " + upper.name + " lies on that of " + lower.name);
        }
    }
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
    AddTextFaults(faults);
    return faults;
}

}  // namespace Playtest
