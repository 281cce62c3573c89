/*
 * Plays showroom visits through spoken commands such as "tap" and "until", then checks the
 * reported events, the saved values and the widgets on screen. Begin comes first in each test.
 * Quit ends a run, and the commands after it go on with what that run saved, which is how the
 * tests see what is remembered.
 */
#include "engine/storage/files.hpp"
#include "scenarios/showroom_panels/panels_scenario.hpp"

namespace {

using ShowroomVisit = Testing::PanelsScenario;

TEST_F(ShowroomVisit, LeadsBackToTheSameLevelAndReportsItsLength) {
    Begin({});
    Do("until showroomButton");
    Hammer("showroomButton");
    Do("wait 2");
    EXPECT_FALSE(IsVisible("settingsButton"));
    Do("tap showroomExitButton");

    const auto events = Events();
    // After two seconds of waiting the length begins with "2.", so the dot pins the whole seconds
    // and leaves the fraction open.
    EXPECT_EQ(CountStartingWith(events, "ShowroomButtonClicked:level_2"), 1);
    EXPECT_EQ(CountStartingWith(events, "Showroom_Session:level_2_2."), 1);
    EXPECT_EQ(Text("levelText"), "LEVEL 2");
    EXPECT_FALSE(IsVisible("selectMaleButton"));
    DriveTo("sellButton");
}

TEST_F(ShowroomVisit, AVisitCutShortByQuittingIsReportedOnlyIfItLastedHalfASecond) {
    Begin({});
    const auto reports = [this] {
        const std::string log = Engine::Files::Read(dataDirectory.Path() / "analytics.jsonl");
        // The projection turns each line into a bool, and count then counts the true ones.
        return std::ranges::count(Engine::Split(log, '\n'), true, [](const std::string& line) {
            return line.find(R"("name":"Showroom_Session:level_2_)") != std::string::npos;
        });
    };
    // The count runs over the whole log, so the short visit must come first: its 0 leaves the 1 to
    // the longer visit alone.
    for (const auto& [seconds, reported] : {std::pair{0.4, 0}, {0.6, 1}}) {
        Do("tap showroomButton");
        Do(fmt::format("wait {}", seconds));
        Quit();
        EXPECT_EQ(reports(), reported) << seconds;
    }
}

TEST_F(ShowroomVisit, TheGenderSwitchIsRememberedUnlessItIsTurnedOff) {
    Begin({});
    Enter();
    EXPECT_FALSE(IsVisible("selectFemaleButton"));
    Do("tap selectMaleButton");
    Quit();
    Enter();
    EXPECT_EQ(Saved<int>("FemaleSelected"), 0);
    EXPECT_TRUE(IsVisible("selectFemaleButton"));
    EXPECT_FALSE(IsVisible("selectMaleButton"));

    Quit();
    Configure(R"({"ENABLE_GENDER_SWITCH": false})");
    Enter();
    // The saved 0 gives way to 1 once the switch is off.
    EXPECT_EQ(Saved<int>("FemaleSelected"), 1);
    EXPECT_FALSE(IsVisible("selectFemaleButton") || IsVisible("selectMaleButton"));
}

TEST_F(ShowroomVisit, AnArrowPointsAtTheViewButtonUntilItHasBeenPressed) {
    Begin({"1;0;-1;-1;-1"});
    Enter();
    Do("walk showroomItems");
    Do("until tutorialArrow 1");
    Do("tap viewCarButton");
    Do("tap closeCustomizationButton");
    Do("until viewCarButton 1");
    Do("wait 0.5");
    EXPECT_FALSE(IsVisible("tutorialArrow"));
}

TEST_F(ShowroomVisit, LeavingAtTheFirstChanceAfterAKeepLeavesTheWalkerBehind) {
    Begin({});
    DriveTo("keepButton");
    Do("tap keepButton");
    Do("tap showroomExitButton");
    Do("wait 2");
    EXPECT_FALSE(IsVisible("showroomExitButton"));
    DriveTo("greatJobText");
}

TEST_F(ShowroomVisit, AVisitThatBeginsByWalkingUpToACarIsTimedToo) {
    Begin({}, 0, R"("FORCE_SHOWROOM_AFTER_KEEPING": false,)");
    DriveTo("keepButton");
    Do("tap keepButton");
    Do("until nextLevelButton");
    ViewCar();
    Do("tap closeCustomizationButton");
    Do("tap showroomExitButton");
    Do("until showroomButton");
    const auto events = Events();
    EXPECT_EQ(CountStartingWith(events, "Showroom_Session:level_3_"), 1);
    // The prefix above would also accept a length of 0, so this rules it out.
    EXPECT_EQ(std::ranges::count(events, "Showroom_Session:level_3_0"), 0);
}

}  // namespace
