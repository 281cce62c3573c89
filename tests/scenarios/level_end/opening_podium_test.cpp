// A podium that opens at a level takes the car won on that level, however the player came to it.

#include "engine/text/strings.hpp"
#include "scenarios/level_end/level_end_scenario.hpp"

namespace {

/// A showroom with every open podium taken, and the way to the level whose podium then opens.
struct Arrival {
    const char* name;
    const char* remoteValues;
    int cars;
    /// The two video podiums of the first hall are open.
    bool videoPodiumsOpen;
    /// Commands with ";" between them, from the first start to the run of the level.
    const char* road;
    bool bonusLevel;
    const char* levelText;
};

void PrintTo(const Arrival& arrival, std::ostream* out) { *out << arrival.name; }

constexpr const char* kNoBonusLevels = R"({"BONUS_LEVEL_FREQUENCY": 0})";

const Arrival kArrivals[] = {
    {"ByPlay", "{}", 8, true, "set CurrentLevel 11; set LoopingLevels 11; play 1 sell", false, "LEVEL 13"},
    {"ByPlayToTheFirstHallsPodium", kNoBonusLevels, 4, false, "set CurrentLevel 4; set LoopingLevels 4; play 1 sell",
     false, "LEVEL 6"},
    // Its hall opens at the same level.
    {"ByPlayIntoTheSecondHall", "{}", 7, true, "set CurrentLevel 8; set LoopingLevels 8; play 1 sell", false,
     "LEVEL 10"},
    {"ByTheWrapOfTheLevelList", kNoBonusLevels, 8, true, "set CurrentLevel 74; set LoopingLevels 11; play 1 sell",
     false, "LEVEL 13"},
    {"ByARestart", "{}", 8, true, "set CurrentLevel 11; set LoopingLevels 11; play 1 sell; quit", false, "LEVEL 13"},
    // The bonus offer comes with the move to the fifth level of the list, and is taken.
    {"OnABonusLevel", "{}", 8, true, "set CurrentLevel 4; set LoopingLevels 11; play 1 sell", true, "LEVEL 13"},
};

class OpeningPodium : public Testing::LevelEndScenario, public ::testing::WithParamInterface<Arrival> {
protected:
    int CarsOwned() {
        return static_cast<int>(std::ranges::count(Saved<std::string>("CarList").value_or(""), ';')) / 4;
    }
};

TEST_P(OpeningPodium, TakesTheCarOfItsOwnLevel) {
    const Arrival& arrival = GetParam();
    Configure(arrival.remoteValues);
    OwnCars(arrival.cars);
    if (arrival.videoPodiumsOpen) Run("set Object_Slot5 1; set Object_Slot8 1");
    Do("set ShowroomTutorialCompleted 1");
    for (const auto& command : Engine::Split(arrival.road, ';')) {
        const std::string line(Engine::Trim(command));
        line == "quit" ? Quit() : static_cast<void>(Do(line));
    }
    Do("until levelText");
    EXPECT_EQ(Text("levelText"), arrival.levelText);
    const int tickets = Tickets();

    if (arrival.bonusLevel) {
        Run("drive best; set ChestKeyCount 0; tap raceButton");
        if (Do("race").Get<bool>("won")) Do("tap noThanksButton");
        Do("tap nextButton");
    } else {
        Run("drive best; set ChestKeyCount 0");
    }
    Do("until salePriceText 10");
    EXPECT_FALSE(IsVisible("showroomIsFullText"));
    ASSERT_TRUE(IsVisible("keepButton"));
    Do("tap keepButton");
    Do("until showroomExitButton 10");
    EXPECT_EQ(CarsOwned(), arrival.cars + 1);
    EXPECT_EQ(Tickets(), tickets);
}

INSTANTIATE_TEST_SUITE_P(, OpeningPodium, ::testing::ValuesIn(kArrivals),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
