#include "playtest/bots/race_bot.hpp"

#include "game/core/drag_race/shift_verdict.hpp"
#include "playtest/driver.hpp"

namespace Playtest {
namespace {

/// Enough for a whole race in first gear and slow motion.
constexpr double kPatienceSeconds = 180;
/// After a shift the needle falls back before it rises again.
constexpr double kFallSeconds = 0.2;

/// Clockwise from the top, negative on the left; none once the dial has gone.
std::optional<float> ReadNeedle(const Driver& driver) {
    const auto needle = driver.Find("rpmCursor");
    if (!needle) return std::nullopt;
    const float past = Game::PastTheTop(needle->widget->Object().LocalEuler().z);
    return past > 180 ? past - 360 : past;
}

}  // namespace

bool Race(Driver& driver, const std::vector<float>& shiftAngles) {
    const auto canShift = [&] { return driver.Find("gearUpButton").value_or(VisibleWidget{}).tappable; };
    if (!driver.RunUntil(canShift, 10)) throw std::runtime_error("no race started");

    for (const float angle : shiftAngles) {
        driver.RunUntil([&] { return ReadNeedle(driver).value_or(angle) >= angle; }, kPatienceSeconds);
        if (!canShift()) break;
        driver.Tap("gearUpButton");
        driver.Wait(kFallSeconds);
    }
    if (!driver.RunUntil([&] { return driver.Find("winMoneyText").has_value(); }, kPatienceSeconds)) {
        throw std::runtime_error("the race never ended");
    }
    return driver.Find("doubleRewardButton").has_value();
}

bool RaceWell(Driver& driver) { return Race(driver, std::vector(4, (Game::kGreenFrom + Game::kGreenTo) / 2)); }

}  // namespace Playtest
