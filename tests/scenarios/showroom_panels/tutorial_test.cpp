#include "scenarios/showroom_panels/panels_scenario.hpp"

namespace {

using ::testing::ElementsAre;

class ShowroomTutorial : public Testing::PanelsScenario {
protected:
    void BeginUntaught(const Cars& cars) {
        Begin(cars, 100'000);
        Do("set ShowroomTutorialCompleted null");
        Enter();
    }

    std::vector<std::string> Pressable() {
        std::vector<std::string> names;
        for (const auto& widget : Do("ui")["widgets"].Rows()) {
            if (widget.Get<bool>("tappable")) names.push_back(widget.Get<std::string>("name"));
        }
        std::erase_if(names, [](const std::string& name) { return name.find("Button") == std::string::npos; });
        return names;
    }

    void FollowToTheEnd() {
        int step = 0;
        for (const std::string button :
             {"selectRimButton", "rimButtonList", "backButton", "closeCustomizationButton"}) {
            EXPECT_TRUE(IsVisible(fmt::format("arrow{}", ++step))) << button;
            EXPECT_THAT(Pressable(), ElementsAre(button));
            Do("tap " + button);
            Do("wait 1");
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
    Do("tap viewCarButton");
    Do("wait 0.6");
    ExpectNoTutorial();

    Quit();
    Enter();
    ViewCar();
    ExpectNoTutorial();
}

TEST_F(ShowroomTutorial, WaitsForACarThatCanBeCustomized) {
    BeginUntaught({"29;0;-1;-1;-1", "3;1;-1;-1;-1"});
    ViewCar(1);
    EXPECT_TRUE(IsVisible("customizationCanvasNotAvailablePanel"));
    ExpectNoTutorial();
    Do("tap closeCustomizationButton");
    Do("wait 1");
    ViewCar(2);
    FollowToTheEnd();
}

}  // namespace
