#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/time.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/levels/level_manager.hpp"
#include "game/core/runner/player_controller.hpp"
#include "playtest/bots/drive_bot.hpp"
#include "playtest/bots/screen_answers.hpp"
#include "playtest/command.hpp"
#include "playtest/driver.hpp"
#include "playtest/layout_faults.hpp"

namespace Playtest {
namespace {

using Game::Hub;

constexpr double kStuckSeconds = 60;
constexpr double kGlanceSeconds = 0.1;
/// The main menu must stay clear for this long, since some of its panels come late.
constexpr double kSettleSeconds = 0.5;
constexpr double kRestSeconds = 0.8;
const Vec2 kOpenRoad{0.5f, 0.55f};

double Now() { return Time::Now(TimeBase::Real); }

/// Plays whole levels. It begins anywhere, and leaves the game at a clear main menu.
class Player {
public:
    explicit Player(Driver& driver) : driver_(driver) {}

    /// If set, the player lets each screen come to rest and calls this before answering it.
    std::function<void()> lookAtScreen;

    void PlayLevel(Wish wish) {
        wish_ = wish;
        tried_.clear();
        while (!HasRunner()) Step();
        for (const auto level = LevelNumber(); LevelNumber() == level;) {
            Step();
            if (!IsMenuSettled() && !IsRunning()) continue;
            // A run may be under way behind a video or a panel, which the next steps will close.
            if (!IsRoadOpen()) continue;
            if (!IsRunning()) driver_.Tap(kOpenRoad);
            if (IsRunning()) Drive();
        }
    }

    void SettleAtMenu() {
        while (!IsMenuSettled()) Step();
        if (lookAtScreen) lookAtScreen();
    }

private:
    /// Not while the game or a level is loading.
    static bool HasRunner() { return Game::GameManager::instance && Hub().playerControllerReference; }
    /// Both counts, since the one that never wraps stops at the largest integer.
    static std::pair<int, int> LevelNumber() {
        return {Hub().levelManager->loopingLevelIndex, Hub().levelManager->currentLevelIndex};
    }
    static bool IsRunning() { return HasRunner() && Runner().gameStarted && !Runner().gameEnded; }
    static const Game::PlayerController& Runner() { return *Hub().playerControllerReference; }

    bool IsMenuSettled() const { return clearSince_ && Now() - *clearSince_ >= kSettleSeconds; }

    static bool IsMenuClear() {
        if (!HasRunner() || Runner().gameStarted || Runner().gameEnded) return false;
        return IsRoadOpen();
    }

    static bool IsRoadOpen() {
        return !Runtime::Current().IsCovered() && !Service<Interface>().Shows(Driver::ToPixel(kOpenRoad));
    }

    void Drive() {
        Playtest::Drive(driver_, Line::Best);
        progressAt_ = Now();
        clearSince_.reset();
    }

    /// Answers a screen if there is one, and lets a moment pass.
    void Step() {
        if (AnswerScreen() || !IsMenuClear()) {
            clearSince_.reset();
        } else if (!clearSince_) {
            clearSince_ = Now();
        }
        driver_.Wait(std::max(kGlanceSeconds, driver_.FrameSeconds()));
        if (Now() - progressAt_ > kStuckSeconds) throw std::runtime_error("stuck; pressable: " + PressableNames());
    }

    bool AnswerScreen() {
        const std::vector<VisibleWidget> pressable = Driver::Pressable();
        for (const ScreenAnswer& answer : ScreenAnswers()) {
            if (answer.onlyWhen != Wish::Any && answer.onlyWhen != wish_) continue;
            const auto widget = std::ranges::find(pressable, answer.widget, &VisibleWidget::name);
            if (widget == pressable.end()) continue;
            if (!answer.onlyWith.empty() && !driver_.Find(answer.onlyWith)) continue;

            if (lookAtScreen && seen_.insert(PressableNames()).second) {
                driver_.Wait(kRestSeconds);
                lookAtScreen();
                return true;
            }
            answer.act ? answer.act(driver_) : driver_.Tap(driver_.CentreOf(*widget));
            // Pressing the same thing again and again is being stuck too.
            if (tried_.insert(answer.widget).second) progressAt_ = Now();
            return true;
        }
        return false;
    }

    static std::string PressableNames() {
        std::string names;
        for (const VisibleWidget& widget : Driver::Pressable()) names += (names.empty() ? "" : ", ") + widget.name;
        return names.empty() ? "nothing" : names;
    }

    Driver& driver_;
    Wish wish_ = Wish::Sell;
    std::set<std::string_view> tried_;  ///< In this level.
    std::set<std::string> seen_;        ///< Screens, by what can be pressed on them.
    double progressAt_ = Now();
    std::optional<double> clearSince_;
};

void Play(Driver& driver, Arguments& arguments, std::function<void()> lookAtScreen) {
    const int levels = ToInt(arguments.Number());
    const std::string choice = arguments.IsEmpty() ? "mixed" : arguments.Word();
    if (choice != "sell" && choice != "keep" && choice != "mixed")
        throw std::runtime_error("expected sell, keep or mixed");

    driver.RunFrame();
    Player player(driver);
    player.lookAtScreen = std::move(lookAtScreen);
    for (int level = 0; level < levels; ++level) {
        const bool keep = choice == "keep" || (choice == "mixed" && level % 2 == 1);
        player.PlayLevel(keep ? Wish::Keep : Wish::Sell);
    }
    player.SettleAtMenu();
}

const Command kPlay("play", [](Driver& driver, Arguments& arguments, Answer&) { Play(driver, arguments, nullptr); });

const Command kInspect("inspect", [](Driver& driver, Arguments& arguments, Answer& answer) {
    std::set<std::string> faults;
    const auto look = [&faults] { faults.merge(LayoutFaults()); };
    arguments.IsEmpty() ? look() : Play(driver, arguments, look);
    answer["faults"] = faults;
});

}  // namespace
}  // namespace Playtest
