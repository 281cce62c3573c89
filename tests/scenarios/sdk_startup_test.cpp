/*
 * Follows the first starts of the game with a prompt for consent and without one, and compares the
 * saved identifiers and the log. The log is read after a quit, and the next command starts the
 * game again on the same save.
 */
#include "support/matchers.hpp"
#include "support/scenario.hpp"

namespace {

using namespace Testing::Matchers;

constexpr const char* kStarted = "Tavrin SDK initialization completed.";

using SdkStartup = Testing::Scenario;

TEST_F(SdkStartup, AProtectedRegionIsAskedUntilItAnswersAndThenNeverAgain) {
    // This locale brings up the prompt; the other test leaves it out and sees none.
    options = {"--locale", "de_DE"};
    Do("wait 3");
    EXPECT_TRUE(IsTappable("consentAcceptButton"));
    // No identifier may be saved while the question is still open.
    EXPECT_EQ(Saved<std::string>("tc_tavrin_id"), std::nullopt);
    Quit();
    EXPECT_THAT(LogText(), Not(HasSubstr(kStarted)));

    Do("tap consentDeclineButton");
    Do("wait 1");
    EXPECT_FALSE(IsVisible("consentDeclineButton"));
    EXPECT_EQ(Saved<int>("desktop_consent_granted"), 0);
    Quit();
    EXPECT_THAT(LogText(), HasSubstr(kStarted));

    EXPECT_FALSE(Try("until consentAcceptButton 2"));
}

TEST_F(SdkStartup, ElsewhereItStartsWithoutAskingAndKeepsItsIdentifiers) {
    EXPECT_FALSE(Try("until consentAcceptButton 2"));
    const auto playerId = Saved<std::string>("tc_tavrin_id");
    const auto installId = Saved<std::string>("ta_install_id");
    ASSERT_TRUE(playerId && installId);
    Quit();
    EXPECT_THAT(LogText(), HasSubstr(kStarted));

    Do("wait 1");
    EXPECT_EQ(Saved<std::string>("tc_tavrin_id"), playerId);
    EXPECT_EQ(Saved<std::string>("ta_install_id"), installId);
}

}  // namespace
