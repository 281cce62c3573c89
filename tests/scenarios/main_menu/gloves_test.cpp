/*
 * Checks the glove screen: unlocking with a ticket or a video, choosing among owned gloves, and
 * repairing saved values that don't fit. The tests tap gloves by index and compare the saved
 * selection with the number of gloves still locked.
 */
#include "scenarios/main_menu/menu_scenario.hpp"
#include "support/matchers.hpp"

namespace {

using namespace Testing::Matchers;

class Gloves : public Testing::MenuScenario {
protected:
    void Open() { Run("tap gloveSkinButton; wait 0.5"); }
    std::size_t LockedCount() { return Widgets("purchaseOptionVisuals").size(); }
};

TEST_F(Gloves, AreUnlockedWithATicketOrAVideoAndStayOwned) {
    Begin();
    Do("set AdTicket 1");
    Open();
    EXPECT_FALSE(IsVisible("valueButton") || IsVisible("settingsButton"));
    EXPECT_EQ(Text("purchaseOptionText"), "USE");
    Run("tap gloveButton 2; tap gloveButton 2");
    EXPECT_EQ(Tickets(), 0);
    // With the ticket gone, the label changes from "USE" to "FREE", and the next glove is paid for
    // with a video.
    EXPECT_EQ(Text("purchaseOptionText"), "FREE");

    Do("tap gloveButton 5");
    // The selection must not move before the video has been watched to its end.
    EXPECT_EQ(Saved<int>("SelectedGlove"), 2);
    WatchVideo();
    EXPECT_EQ(Saved<int>("SelectedGlove"), 5);

    Quit();
    Open();
    EXPECT_EQ(LockedCount(), 6u);
    EXPECT_EQ(Widgets("selectedImage").size(), 1u);
    Run("tap gloveButton 2; down 0.5 0.4; up; tap closeButton");
    EXPECT_EQ(Saved<int>("SelectedGlove"), 2);
    EXPECT_TRUE(IsTappable("valueButton")) << "A touch on the hands starts no run";
}

TEST_F(Gloves, SavedValuesThatDoNotFitAreBroughtIntoRange) {
    expectErrors = true;
    Begin();
    // Eleven entries, of which the second and the last are 1.
    Run(R"(set SelectedGlove 99; set GlovesActivated "AQAAAAABAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAABAAAA")");
    Open();
    // One more than after the two unlocks in the test above, so only one of the two set entries
    // counts. The last lies past the gloves there are.
    EXPECT_EQ(LockedCount(), 7u);
    EXPECT_THAT(LogText(), HasSubstr("lists 11 gloves"));
    EXPECT_THAT(LogText(), HasSubstr("SelectedGlove"));
}

TEST_F(Gloves, TheRemoteSwitchHidesTheEntry) {
    Begin(R"({"SKIN_RV_ON": false})");
    Do("until settingsButton");
    EXPECT_FALSE(IsVisible("gloveSkinButton"));
}

}  // namespace
