// What starts a run: a finger on the road, and not one on the interface.

#include <algorithm>

#include "support/scenario.hpp"

namespace {

class RunnerStart : public Testing::Scenario {
protected:
    /// Puts a finger down on the middle of that widget and lifts it, then says whether the run has started.
    bool PressStarts(const std::string& widget) {
        const auto rect = Widgets(widget).at(0).Get<Engine::Vec4>("rect");
        return PressStarts((rect.x + rect.z / 2) / 540, (rect.y + rect.w / 2) / 960);
    }
    bool PressStarts(float x, float y) {
        Events();
        Do(fmt::format("down {} {}", x, y));
        Do("up");
        Do("wait 0.5");
        return std::ranges::count(Events(), "level_started") == 1;
    }
};

TEST_F(RunnerStart, NoCounterOrLabelStartsTheRunButTheRoadDoes) {
    Do("set LoopingLevels 1");
    Do("until settingsButton");
    Do("wait 1");
    for (const char* widget : {"moneyText", "moneyCounter", "ticketCounter", "networthText", "levelText"}) {
        EXPECT_FALSE(PressStarts(widget)) << widget;
    }
    EXPECT_TRUE(IsVisible("moneyCounter"));
    EXPECT_TRUE(PressStarts(0.5f, 0.55f));
    EXPECT_FALSE(IsVisible("moneyCounter"));
}

TEST_F(RunnerStart, TheFirstRunStartsFromItsSteeringHint) {
    Do("until tutorialHand");
    Do("wait 1");
    EXPECT_FALSE(PressStarts("levelText"));
    EXPECT_TRUE(PressStarts("tutorialHand"));
}

}  // namespace
