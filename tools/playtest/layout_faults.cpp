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

bool Holds(const Widget& outer, const Widget* widget) {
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

/// Whether the lines of the label cover that pixel. Turned and world labels too.
bool LinesCover(const Label& label, Vec2 pixel) { return label.Lines().extent.Contains(label.FromScreen(pixel)); }

/// In square pixels, counted at their centres.
float SharedArea(const Label& one, const Label& other) {
    const Rect common = one.ScreenRect().Intersection(other.ScreenRect());
    float area = 0;
    for (float y = std::floor(common.y) + 0.5f; y < common.Max().y; ++y) {
        for (float x = std::floor(common.x) + 0.5f; x < common.Max().x; ++x) {
            if (LinesCover(one, {x, y}) && LinesCover(other, {x, y})) ++area;
        }
    }
    return area;
}

const Canvas* CanvasOf(const Widget* widget) {
    while (widget->ParentWidget()) widget = widget->ParentWidget();
    return dynamic_cast<const Canvas*>(widget);
}

/// Texts of one widget, such as a caption over its value, are set together; a panel on a canvas of its own covers
/// what is under it on purpose. Signs in the world stand side by side.
bool MayMeet(const Label& one, const Label& other) {
    if (one.ParentWidget() == other.ParentWidget() || Holds(one, &other) || Holds(other, &one)) return false;
    const Canvas *first = CanvasOf(&one), *second = CanvasOf(&other);
    return first == second || (first && second && first->IsInWorld() && second->IsInWorld());
}

bool Contains(const Rect& outer, const Rect& inner) { return outer.Intersection(inner).Size() == inner.Size(); }

/// Where the two meet is hidden behind a picture drawn between them on their canvas, such as a tag laid over a
/// caption. Signs in the world are drawn by distance, so nothing is hidden between two of them.
bool Hidden(const std::vector<VisibleWidget>& drawn, std::size_t below, std::size_t above) {
    const Widget &lower = *drawn[below].widget, &upper = *drawn[above].widget;
    if (CanvasOf(&lower) != CanvasOf(&upper)) return false;
    const Rect meeting = lower.ScreenRect().Intersection(upper.ScreenRect());
    for (std::size_t between = below + 1; between < above; ++between) {
        const Widget& picture = *drawn[between].widget;
        if (dynamic_cast<const Picture*>(&picture) && CanvasOf(&picture) == CanvasOf(&lower) &&
            Contains(drawn[between].rect, meeting))
            return true;
    }
    return false;
}

std::vector<std::pair<std::size_t, const Label*>> TextsIn(const std::vector<VisibleWidget>& drawn) {
    std::vector<std::pair<std::size_t, const Label*>> texts;
    for (std::size_t index = 0; index < drawn.size(); ++index) {
        const auto* label = dynamic_cast<const Label*>(drawn[index].widget.Get());
        if (label && label->HasPresence()) texts.emplace_back(index, label);
    }
    return texts;
}

void AddTextFaults(std::set<std::string>& faults) {
    constexpr float kLeastSharedArea = 16 * kSlack * kSlack;
    const std::vector<VisibleWidget> drawn = Service<Interface>().VisibleWidgets();
    const auto texts = TextsIn(drawn);
    for (auto above = texts.begin(); above != texts.end(); ++above) {
        for (auto below = texts.begin(); below != above; ++below) {
            if (!MayMeet(*above->second, *below->second) || Hidden(drawn, below->first, above->first) ||
                SharedArea(*above->second, *below->second) < kLeastSharedArea)
                continue;
            faults.insert("the text of " + drawn[above->first].name + " lies on that of " + drawn[below->first].name);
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
