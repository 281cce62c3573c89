#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/button.hpp"
#include "playtest/bots/walk_bot.hpp"
#include "playtest/command.hpp"
#include "playtest/driver.hpp"

namespace Playtest {
namespace {

/// Long enough for a video to pay and for a pad to fill.
constexpr float kStareSeconds = 3.5f;
/// It lingers on a screen with this many buttons: at the main menu, any other touch starts the run.
constexpr std::size_t kBusyScreenButtons = 4;

/// Touches at random. Blind touches seldom hit a button, so half of its moves aim at one, and in the showroom it
/// often walks up to something.
class Monkey {
public:
    /// Its chance follows the seed, but takes nothing from the game's.
    explicit Monkey(Driver& driver) : driver_(driver), chance_(RandomSource(Random::Source()).NextBits()) {}

    void Move() {
        const float kind = chance_.Value();
        if (IsWalking() && !Runtime::Current().IsCovered() && chance_.Value() < 0.5f) {
            Stroll(driver_, chance_);
            driver_.Wait(chance_.Range(0.0f, kStareSeconds));
        } else if (chance_.Value() < (Runtime::Current().IsCovered() ? 0.4f : 0.02f)) {
            driver_.Wait(kStareSeconds);
        } else if (kind < 0.5f || (Driver::Pressable().size() >= kBusyScreenButtons && chance_.Value() < 0.8f)) {
            chance_.Value() < 0.2f ? TapTwoAtOnce() : Hammer(AnyButton());
        } else if (kind < 0.65f) {
            driver_.Tap(AnyPoint());
        } else {
            const Vec2 from = AnyPoint();
            Drag(from, kind < 0.9f ? AnyPoint() : from);
        }
        driver_.Wait(chance_.Range(0.0f, 0.25f));
    }

    /// Adds the names of the buttons under that object, shown or not, that it has never aimed at.
    void CollectMissed(const SceneObject& object, std::set<std::string>& names) {
        if (object.Get<Button>() && presses_[object.name] == 0) names.insert(object.name);
        for (const auto& child : object.Children()) CollectMissed(*child, names);
    }

private:
    Vec2 AnyPoint() { return {chance_.Value(), chance_.Value()}; }

    Vec2 AnyButton() {
        const std::vector<VisibleWidget> widgets = Driver::Pressable();
        if (widgets.empty()) return AnyPoint();
        const auto any = [&] { return &widgets[chance_.Range(0, static_cast<int>(widgets.size()))]; };
        // Of two, the less familiar: this takes it deeper than the buttons that close things would let it go.
        const VisibleWidget* choice = any();
        if (const VisibleWidget* other = any(); presses_[other->name] < presses_[choice->name]) choice = other;
        ++presses_[choice->name];
        return driver_.CentreOf(*choice);
    }

    void Hammer(Vec2 point) {
        for (int taps = chance_.Range(1, 4); taps > 0; --taps) driver_.Tap(point);
    }

    /// A second finger comes down with the first, and lifts in the same frame or soon after.
    void TapTwoAtOnce() {
        constexpr int kSecondFinger = 1;
        Service<Input>().FingerDown(kSecondFinger, Driver::ToPixel(AnyButton()));
        driver_.Down(AnyButton());
        if (chance_.Value() < 0.5f) driver_.Up();
        Service<Input>().FingerUp(kSecondFinger);
        driver_.Up();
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
    std::map<std::string, int> presses_;
};

const Command kMonkey("monkey", [](Driver& driver, Arguments& arguments, Answer& answer) {
    const double seconds = arguments.Number();
    driver.RunFrame();
    const double end = Time::Now(TimeBase::Real) + seconds;
    Monkey monkey(driver);
    while (Time::Now(TimeBase::Real) < end) monkey.Move();
    std::set<std::string> missed;
    monkey.CollectMissed(Service<Scene>().Root(), missed);
    answer["missed"] = missed;
});

}  // namespace
}  // namespace Playtest
