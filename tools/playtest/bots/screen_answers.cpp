#include "playtest/bots/screen_answers.hpp"

#include "playtest/bots/race_bot.hpp"
#include "playtest/driver.hpp"

namespace Playtest {
namespace {

/// While both upgrades are paid with money, buying one makes it dearer.
void SpendTicketOnUpgrade(Driver& driver) {
    const auto forTicket = driver.Find("buttonTicketIconAndText");
    forTicket ? driver.Tap(driver.CentreOf(*forTicket)) : driver.Tap("valueButton");
}

bool CanPress(const Driver& driver, std::string_view name) {
    const auto widget = driver.Find(name);
    return widget && widget->tappable;
}

/// Lets go when a level is finished, since the next takes a new press.
void HoldBuildButton(Driver& driver) {
    constexpr double kLevelSeconds = 5.2;
    driver.Down(driver.CentreOf(*driver.Find("buildButton")));
    driver.RunUntil([&] { return !CanPress(driver, "buildButton"); }, kLevelSeconds);
    driver.Up();
}

/// The screen can't be closed until the points are spent, and only one diorama takes them.
void TurnToUnfinishedDiorama(Driver& driver) {
    for (const char* arrow : {"previousButton", "nextButton"}) {
        while (!CanPress(driver, "buildButton") && CanPress(driver, arrow)) driver.Tap(arrow);
    }
}

}  // namespace

std::span<const ScreenAnswer> ScreenAnswers() {
    // Within a screen, what is free comes first, then the way out, then what costs a ticket.
    static constexpr ScreenAnswer kAnswers[] = {
        // Over the game
        {"consentAcceptButton"},
        {"adCloseButton"},
        {"grant-reward-button"},
        {"close-button"},
        {"closeSettingsButton"},

        // Rate-us, the missions and the gift of a ticket
        {"laterButton"},
        {"goSeeButton"},
        {"claimRewardButton"},
        {"claimSpecialRewardButton"},
        {.widget = "closeButton", .onlyWith = "dailyMissionPanel"},
        {"claimGiftButton"},
        {.widget = "valueButton", .act = SpendTicketOnUpgrade, .onlyWith = "skipItBlockerPanel"},

        // The time race
        {"startRaceButton"},
        {"closeProposalButton"},
        {"claimRaceRewardButton"},
        {"closeRaceButton"},

        // The dioramas
        {"chestRewardButton"},
        {.widget = "buildButton", .act = HoldBuildButton},
        {.widget = "closeButton", .onlyWith = "dioramaScreen"},
        {.widget = "previousButton", .act = TurnToUnfinishedDiorama, .onlyWith = "buildButton"},

        // The bonus offer, and any other that is declined by this name
        {"freeBonusLevelButton"},
        {"noThanksButton"},
        {"bonusLevelButtonWithTicket"},

        // From the reveal to the choice
        {"skipAnimationButton"},
        {"ChestButton"},
        {"NoThanksButton"},
        {"raceButton"},
        {.widget = "gearUpButton", .act = [](Driver& driver) { RaceWell(driver); }},
        {"nextButton"},

        // Sell or keep; a screen that doesn't allow the wish gets the other answer
        {"keepButton", Wish::Keep},
        {"sellButton"},
        {"keepButton"},
        {"sellButtonAlternative"},
        {"sellButtonKeepAnywayCanvasAlternative"},
        {"spinNoThanksButton"},
        {"EOLWheelnNoThanksButton"},

        // After a keep
        {"validate"},
        {"chooseButton"},
        {"nextLevelButton"},
        {"walkAroundButton"},
        {"declineSellCarButton"},
        {"showroomExitButton"},

        // The car view; its tutorial allows no way out until a rim has been fitted
        {"closeCustomizationButton"},
        {"backButton"},
        {"rimButtonList"},
        {"selectRimButton"},

        // Any other panel that a monkey may have left open
        {"closeButton"},

        // On the main menu
        {.widget = "openDioramaButton", .onlyWith = "hasBuildPointsIndicator"},
    };
    return kAnswers;
}

}  // namespace Playtest
