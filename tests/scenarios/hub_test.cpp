/*
 * Plays the game's start and main menu through text commands and checks what a player sees, what
 * is saved and which events are reported. Commands act on the running game, and the first command
 * after a Quit starts it again on the same save. Whatever differs between starts, such as options
 * or remote values, is therefore set before the first command of that start.
 */
#include "support/matchers.hpp"
#include "support/scenario.hpp"

namespace {

using namespace Testing::Matchers;

class Hub : public Testing::Scenario {
protected:
    /// The menu stays hidden on the very first level.
    void OpenMenu() {
        Do("set LoopingLevels 1");
        Do("until settingsButton");
    }

    std::vector<std::string> EventsBeginning(std::string_view prefix) {
        std::vector<std::string> names = Events();
        std::erase_if(names, [&](const std::string& name) { return name.find(prefix) == std::string::npos; });
        return names;
    }
};

TEST_F(Hub, TheFirstStartGivesItsMoneyOnceAndShowsNoMenu) {
    // The second start finds the save of the first, so a gift paid twice would read 10000 rather
    // than 5000.
    for (int start = 0; start < 2; ++start) {
        Do("until levelText 1");
        EXPECT_EQ(Text("levelText"), "LEVEL 1");
        EXPECT_FALSE(IsVisible("moneyText") || IsVisible("settingsButton"));
        EXPECT_EQ(Saved<float>("GlobalMoney"), 5000);
        Quit();
    }
}

TEST_F(Hub, RetentionIsReportedOnceForEachDayReached) {
    // Days count as full 24 hours from the first start: 23 hours later reports nothing, 25 hours
    // later D1. The jump to day 20 catches up on D3, D7 and D14 at once, and day 21 adds nothing.
    const std::pair<const char*, std::vector<std::string>> starts[] = {
        {"2026-01-01T12:00:00Z", {}},
        {"2026-01-02T11:00:00Z", {}},
        {"2026-01-02T13:00:00Z", {"Retention_D1"}},
        {"2026-01-21T12:00:00Z", {"Retention_D3", "Retention_D7", "Retention_D14"}},
        {"2026-01-22T12:00:00Z", {}}};
    for (const auto& [now, events] : starts) {
        options = {"--now", now};
        Do("wait 1");
        EXPECT_EQ(EventsBeginning("Retention_"), events) << now;
        Quit();
    }
}

TEST_F(Hub, SessionTimeCountsOnlyThePlayedMinutesAndIsReportedOnce) {
    options = {"--fps", "4"};
    // 200 seconds played and 200 paused stay below the 300 of the first report; the next 110 make
    // 310 played and bring it.
    for (const char* command : {"wait 200", "pause", "wait 200", "resume"}) Do(command);
    EXPECT_THAT(EventsBeginning("Session_time_"), IsEmpty());
    Do("wait 110");
    EXPECT_THAT(EventsBeginning("Session_time_"), ElementsAre("Session_time_5"));
    Quit();
    Do("wait 610");
    EXPECT_THAT(EventsBeginning("Session_time_"), ElementsAre("Session_time_10"));
}

TEST_F(Hub, SettingsAreRememberedAndMusicShowsOnlyWhenThereIsSome) {
    OpenMenu();
    // Music is tapped twice and so ends switched on, while sound and haptics are tapped once and
    // must still be off after the restart.
    for (const char* button :
         {"settingsButton", "soundOnButton", "musicOnButton", "musicOffButton", "HapticsOnButton"}) {
        Do(std::string("tap ") + button);
    }
    EXPECT_THAT(Events(), Contains("SettingsButtonClicked:level_2"));
    Quit();

    UseRemoteValues();
    Do("tap settingsButton");
    Do("wait 0.5");
    EXPECT_TRUE(IsVisible("soundOffButton") && IsVisible("HapticsOffButton"));
    EXPECT_FALSE(IsVisible("musicOnButton") || IsVisible("musicOffButton"));
    EXPECT_EQ(Saved<int>("Music"), 1);
    Do("tap closeSettingsButton");
    EXPECT_FALSE(IsVisible("settingsCanvas"));
}

TEST_F(Hub, WithoutANetworkTheGameIsBlockedOnlyWhenTheVariableSaysSo) {
    Do("network off");
    OpenMenu();
    EXPECT_FALSE(Try("until NoConnectionPanel 3"));
    Quit();

    UseRemoteValues();
    OpenMenu();
    Do("network off");
    Do("until NoConnectionPanel 3");
    EXPECT_FALSE(IsTappable("settingsButton"));
    Do("network on");
    Do("tap settingsButton");
}

TEST_F(Hub, BadValuesAreLoggedAndReadAsTheirDefaults) {
    expectErrors = true;
    UseRemoteValues(R"({"ENABLE_MUSIC_LIST": 9, "IS_TIMER_RVBASED_ENABLED": true, "IS_TIMER_RVBASED_TIMERS": "1_x"})");
    for (const char* saved :
         {"CurrentLevel -3", "FirstLoginDate \"soon\"", "DateTimeValue 7", "GlobalMoney \"lots\""}) {
        Do(std::string("set ") + saved);
    }
    OpenMenu();
    for (const char* name : {"CurrentLevel", "FirstLoginDate", "DateTimeValue", "GlobalMoney", "ENABLE_MUSIC_LIST",
                             "IS_TIMER_RVBASED_TIMERS"}) {
        EXPECT_THAT(LogText(), HasSubstr(name));
    }
    // The unreadable amount falls back to the 5000 that a new player starts with, shown as $5K.
    EXPECT_EQ(Text("moneyText"), "$5K");
}

}  // namespace
