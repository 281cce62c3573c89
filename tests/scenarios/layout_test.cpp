/*
 * Walks through menus, levels and the showroom on several screen shapes and languages, and fails
 * on any fault that the inspect command lists. Layouts repeats one walk for every Device, with
 * Open pressing a button and inspecting what it brought up, while Screens checks the showroom of a
 * new player. The log is read at the end of the walk, so that it covers the texts met on the way.
 */
#include "support/matchers.hpp"
#include "support/scenario.hpp"

namespace {

using namespace Testing::Matchers;

struct Device {
    const char* size;
    const char* locale;
};

// GoogleTest prints a parameter through this, so a failure names the device as, say,
// de_DE_540x960.
void PrintTo(const Device& device, std::ostream* out) { *out << device.locale << "_" << device.size; }

class Layouts : public Testing::Scenario, public ::testing::WithParamInterface<Device> {
protected:
    void Inspect(const std::string& command) {
        EXPECT_THAT(Do(command)["faults"].AsList<std::string>(), IsEmpty()) << "after " << last_;
    }

    void Open(const std::string& button) {
        // Noted before the tap, so that a failed inspection names the button that led to it.
        last_ = button;
        Do("tap " + button);
        Do("wait 1");
        Inspect("inspect");
    }

private:
    std::string last_ = "the start";
};

TEST_P(Layouts, EveryButtonOnTheWayCanBePressedAndEveryTextIsTranslated) {
    options = {"--size", GetParam().size, "--locale", GetParam().locale, "--fps", "20"};
    // From here, three levels pass the chests, the bonus offer, a drag race, a keep and the time race's proposal.
    for (const char* key : {"LoopingLevels 4", "ChestKeyCount 3", "ShowroomTutorialCompleted 1"})
        Do(std::string("set ") + key);
    Inspect("inspect 3 mixed");

    for (const char* panel : {"settingsButton", "dailyMissionsButton", "freeRewardButton", "gloveSkinButton"}) {
        Open(panel);
        // The settings panel has a close button with a name of its own, so the one on screen
        // decides.
        Do(IsVisible("closeButton") ? "tap closeButton" : "tap closeSettingsButton");
    }
    Open("showroomButton");
    Do("walk Podium 0");
    for (const char* button : {"viewCarButton", "selectSpoilerButton"}) Open(button);

    EXPECT_THAT(LogText(), Not(HasSubstr("not found in localization data")));
}

class Screens : public Testing::Scenario {};

TEST_F(Screens, ANewPlayerCanReadEverySignOfTheShowroom) {
    // Before the sixth level, the special car stands in front of a podium that is still locked.
    Do("play 2 mixed");
    Do("tap showroomButton");
    Do("wait 1");
    EXPECT_THAT(Do("inspect")["faults"].AsList<std::string>(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Devices, Layouts,
                         ::testing::Values(Device{"540x960", "de_DE"}, Device{"540x1200", "fr_FR"},
                                           Device{"768x1024", "pt_BR"}, Device{"1280x720", "es_ES"}));

}  // namespace
