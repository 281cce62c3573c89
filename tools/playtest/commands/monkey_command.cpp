#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/interface.hpp"
#include "playtest/bots/walk_bot.hpp"
#include "playtest/command.hpp"
#include "playtest/driver.hpp"

namespace Playtest {
namespace {

/// Long enough for a video to pay and for a pad to fill.
constexpr float kStareSeconds = 3.5f;
/// It lingers on a screen with this many buttons: at the main menu, any other touch starts the run.
constexpr std::size_t kBusyScreenButtons = 4;

/// Touches at random. Blind touches seldom hit a button, so half of its moves aim at one, the less familiar the
/// likelier, and tap, hammer or hold it; in the showroom it often walks up to something.
class Monkey {
public:
    /// Its chance follows the seed, but takes nothing from the game's.
    explicit Monkey(Driver& driver) : driver_(driver), chance_(RandomSource(Random::Source()).NextBits()) {
        Service<Interface>().buttonPressed.Connect(owner_,
                                                   [this](Button& button) { ++wentDown_[button.Object().name]; });
    }
    ~Monkey() { Service<Interface>().buttonPressed.Disconnect(owner_); }
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    /// How often each button went down under its fingers, by name.
    const std::map<std::string, int>& Pressed() const { return wentDown_; }

    void Move() {
        NoteButtons(Service<Scene>().Root());
        const float kind = chance_.Value();
        if (IsWalking() && !Runtime::Current().IsCovered() && chance_.Value() < 0.5f) {
            Stroll(driver_, chance_);
            driver_.Wait(chance_.Range(0.0f, kStareSeconds));
        } else if (chance_.Value() < (Runtime::Current().IsCovered() ? 0.4f : 0.02f)) {
            driver_.Wait(kStareSeconds);
        } else if (kind < 0.5f || (Driver::Pressable().size() >= kBusyScreenButtons && chance_.Value() < 0.8f)) {
            const float way = chance_.Value();
            if (way < 0.2f) {
                TapTwoAtOnce();
            } else if (way < 0.35f) {
                const Vec2 button = AnyButton();
                Drag(button, chance_.Value() < 0.7f ? button : AnyPoint());
            } else {
                Hammer(AnyButton());
            }
        } else if (kind < 0.65f) {
            driver_.Tap(AnyPoint());
        } else {
            const Vec2 from = AnyPoint();
            Drag(from, kind < 0.9f ? AnyPoint() : from);
        }
        driver_.Wait(chance_.Range(0.0f, 0.25f));
    }

    /// The names of the buttons that the scene has held, shown or not, and that never went down under its fingers.
    std::set<std::string> Missed() const {
        std::set<std::string> names;
        for (const std::string& name : existing_) {
            if (!wentDown_.contains(name)) names.insert(name);
        }
        return names;
    }

private:
    void NoteButtons(const SceneObject& object) {
        if (object.Get<Button>()) existing_.insert(object.name);
        for (const auto& child : object.Children()) NoteButtons(*child);
    }

    Vec2 AnyPoint() { return {chance_.Value(), chance_.Value()}; }

    int TimesPressed(const std::string& name) const {
        const auto found = wentDown_.find(name);
        return found == wentDown_.end() ? 0 : found->second;
    }

    Vec2 AnyButton() {
        const std::vector<VisibleWidget> widgets = Driver::Pressable();
        if (widgets.empty()) return AnyPoint();
        const auto any = [&] { return &widgets[chance_.Range(0, static_cast<int>(widgets.size()))]; };
        const auto lessFamiliar = [&](const VisibleWidget* one, const VisibleWidget* other) {
            return TimesPressed(other->name) < TimesPressed(one->name) ? other : one;
        };
        // Of two, the less familiar: this takes it deeper than the buttons that close things would let it go. Half
        // the time, the least familiar on the screen, so that a button that shows for a moment, or on a screen that
        // it seldom reaches, has its turn before a familiar one ends the screen.
        const VisibleWidget* choice = any();
        if (chance_.Value() < 0.5f) {
            // From a random start, so that equals take turns.
            const std::size_t start = choice - widgets.data();
            for (std::size_t step = 1; step < widgets.size(); ++step) {
                choice = lessFamiliar(choice, &widgets[(start + step) % widgets.size()]);
            }
        } else {
            choice = lessFamiliar(choice, any());
        }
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
    std::map<std::string, int> wentDown_;
    std::set<std::string> existing_;

    Owner owner_;
};

const Command kMonkey("monkey", [](Driver& driver, Arguments& arguments, Answer& answer) {
    const double seconds = arguments.Number();
    driver.RunFrame();
    const double end = Time::Now(TimeBase::Real) + seconds;
    Monkey monkey(driver);
    while (Time::Now(TimeBase::Real) < end) monkey.Move();
    answer["missed"] = monkey.Missed();
    answer["pressed"] = monkey.Pressed();
});

}  // namespace
}  // namespace Playtest
