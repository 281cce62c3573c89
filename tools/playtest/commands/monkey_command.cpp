#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "playtest/command.hpp"
#include "playtest/driver.hpp"

namespace Playtest {
namespace {

/// Touches at random. Blind touches seldom hit a button, so half of its moves aim at one.
class Monkey {
public:
    /// Its chance follows the seed, but takes nothing from the game's.
    explicit Monkey(Driver& driver) : driver_(driver), chance_(RandomSource(Random::Source()).NextBits()) {}

    void Move() {
        const float kind = chance_.Value();
        if (kind < 0.5f) {
            Hammer(AnyButton());
        } else if (kind < 0.65f) {
            driver_.Tap(AnyPoint());
        } else {
            const Vec2 from = AnyPoint();
            Drag(from, kind < 0.9f ? AnyPoint() : from);
        }
        driver_.Wait(chance_.Range(0.0f, 0.25f));
    }

private:
    Vec2 AnyPoint() { return {chance_.Value(), chance_.Value()}; }

    Vec2 AnyButton() {
        std::vector<VisibleWidget> widgets = Service<Interface>().VisibleWidgets();
        std::erase_if(widgets, [](const VisibleWidget& widget) { return !widget.tappable; });
        if (widgets.empty()) return AnyPoint();
        return driver_.CentreOf(widgets[chance_.Range(0, static_cast<int>(widgets.size()))]);
    }

    void Hammer(Vec2 point) {
        for (int taps = chance_.Range(1, 4); taps > 0; --taps) driver_.Tap(point);
    }

    void Drag(Vec2 from, Vec2 to) {
        const int frames = chance_.Range(3, 60);
        driver_.Down(from);
        for (int frame = 1; frame <= frames; ++frame) {
            driver_.Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        }
        driver_.Up();
    }

    Driver& driver_;
    RandomSource chance_;
};

const Command kMonkey("monkey", [](Driver& driver, Arguments& arguments, Answer&) {
    const double seconds = arguments.Number();
    driver.RunFrame();
    const double end = Time::Now(TimeBase::Real) + seconds;
    for (Monkey monkey(driver); Time::Now(TimeBase::Real) < end;) monkey.Move();
});

}  // namespace
}  // namespace Playtest
