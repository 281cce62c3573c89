/*
 * Leads a player who has not seen the showroom's tutorial through fitting a first rim, and checks
 * that at each step one button can be pressed and an arrow shows it. BeginUntaught prepares the
 * save, FollowToTheEnd takes the four steps, and ExpectNoTutorial confirms that the car view is
 * free again. The remaining checks are about scrolling, restarts and a car that takes no parts.
 */
#include "scenarios/showroom_panels/panels_scenario.hpp"
#include "support/matchers.hpp"

namespace {

using namespace Testing::Matchers;

class ShowroomTutorial : public Testing::PanelsScenario {
protected:
    void BeginUntaught(const Cars& cars) {
        Begin(cars, 100'000, R"("ENABLE_CAR_STATS": true,)");
        // Begin marks the tutorial as completed, so this has to come after it and before the
        // showroom is entered.
        Do("set ShowroomTutorialCompleted null");
        Enter();
    }

    std::vector<std::string> Pressable() {
        std::vector<std::string> names;
        for (const auto& widget : Do("ui")["widgets"].Rows()) {
            if (widget.Get<bool>("tappable")) names.push_back(widget.Get<std::string>("name"));
        }
        // Keeps the names that contain "Button" anywhere, so entries of a row such as
        // rimButtonList count too, once for each one that can be tapped.
        std::erase_if(names, [](const std::string& name) { return name.find("Button") == std::string::npos; });
        return names;
    }

    // Needs the car view to be open, and leaves it closed. The arrows are numbered from 1 in the
    // order of the buttons.
    void FollowToTheEnd() {
        int step = 0;
        for (const std::string button :
             {"selectRimButton", "rimButtonList", "backButton", "closeCustomizationButton"}) {
            const std::string arrow = fmt::format("arrow{}", ++step);
            EXPECT_TRUE(IsVisible(arrow)) << button;
            ExpectClearOfWhatStaysInView(arrow);
            // Demands exactly one match, so a second rim that could be tapped would fail the step
            // as well.
            EXPECT_THAT(Pressable(), ElementsAre(button));
            Do("tap " + button);
            Do("wait 1");
        }
    }

    // The money, garage-value and ticket counters stay in view over the car view, and so does the car's card.
    void ExpectClearOfWhatStaysInView(const std::string& arrow) {
        const Engine::Vec4 a = Widgets(arrow).at(0).Get<Engine::Vec4>("rect");
        for (const char* other : {"moneyCounter", "networthCounter", "ticketCounter", "showroomIdCard"}) {
            const Engine::Vec4 c = Widgets(other).at(0).Get<Engine::Vec4>("rect");
            // Two rectangles are apart if one ends before the other begins on either axis. Shared
            // edges are allowed: from x = 10 with width 20, an arrow ends at 30 and may meet a
            // counter that begins there.
            const bool apart = a.x + a.z <= c.x || c.x + c.z <= a.x || a.y + a.w <= c.y || c.y + c.w <= a.y;
            EXPECT_TRUE(apart) << arrow << " meets " << other;
        }
    }

    void ExpectNoTutorial() {
        EXPECT_FALSE(IsVisible("arrow1"));
        EXPECT_TRUE(IsTappable("closeCustomizationButton") && IsTappable("sellShowroomCarButton"));
    }
};

TEST_F(ShowroomTutorial, AllowsOneButtonAtEachStepAndNeverReturns) {
    BeginUntaught({"3;1;-1;-1;-1"});
    ViewCar();
    FollowToTheEnd();
    EXPECT_EQ(Saved<int>("Rim_0"), 1);
    // The player still stands at the podium, so the car can be opened again without walking.
    Do("tap viewCarButton");
    Do("wait 0.6");
    ExpectNoTutorial();

    Quit();
    Enter();
    ViewCar();
    ExpectNoTutorial();
}

TEST_F(ShowroomTutorial, KeepsTheFirstRimInViewWhileItPointsAtIt) {
    BeginUntaught({"3;1;-1;-1;-1"});
    ViewCar();
    Do("tap selectRimButton");
    Do("wait 1");
    // Taken before the scroll, as the fixed place in which the rim must still lie afterwards.
    const Engine::Vec4 spot = Widgets("firstRimSpot").at(0).Get<Engine::Vec4>("rect");
    ScrollRowToEnd();
    EXPECT_THAT(Pressable(), ElementsAre("rimButtonList"));
    const Engine::Vec4 rim = Widgets("rimButtonList").at(0).Get<Engine::Vec4>("rect");
    // The centre is compared, because a tap on the widget should land within the spot.
    EXPECT_GT(rim.x + rim.z / 2, spot.x);
    EXPECT_LT(rim.x + rim.z / 2, spot.x + spot.z);

    // These taps finish the remaining steps, since the row is held only while the tutorial runs.
    Do("tap rimButtonList");
    Do("wait 1");
    Do("tap backButton");
    Do("wait 1");
    Do("tap closeCustomizationButton");
    Do("wait 1");
    ViewCar();
    Do("tap selectRimButton");
    Do("wait 1");
    // Once it has been taught, the row scrolls again.
    const float before = Widgets("rimButtonList").at(0).Get<Engine::Vec4>("rect").x;
    ScrollRowToEnd();
    EXPECT_NE(Widgets("rimButtonList").at(0).Get<Engine::Vec4>("rect").x, before);
}

TEST_F(ShowroomTutorial, WaitsForACarThatCanBeCustomized) {
    BeginUntaught({"29;0;-1;-1;-1", "3;1;-1;-1;-1"});
    ViewCar(1);
    EXPECT_TRUE(IsVisible("customizationCanvasNotAvailablePanel"));
    // Opening a car that takes no parts must neither start the tutorial nor use it up, as the
    // second car still gets all four steps.
    ExpectNoTutorial();
    Do("tap closeCustomizationButton");
    Do("wait 1");
    ViewCar(2);
    FollowToTheEnd();
}

}  // namespace
