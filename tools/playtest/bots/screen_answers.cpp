#include "playtest/bots/screen_answers.hpp"

namespace Playtest {

std::span<const ScreenAnswer> ScreenAnswers() {
    // Within a screen, what is free comes first, then the way out, then what costs a ticket.
    static constexpr ScreenAnswer kAnswers[] = {
        // Over the game
        {"consentAcceptButton"},
        {"adCloseButton"},

        // The bonus offer, and any other that is declined by this name
        {"freeBonusLevelButton"},
        {"noThanksButton"},
        {"bonusLevelButtonWithTicket"},

        // From the reveal to the choice
        {"skipAnimationButton"},
        {"ChestButton"},
        {"NoThanksButton"},
        {"raceButton"},

        // Sell or keep; a screen that doesn't allow the wish gets the other answer
        {"keepButton", Wish::Keep},
        {"sellButton"},
        {"keepButton"},
        {"sellButtonAlternative"},
        {"sellButtonKeepAnywayCanvasAlternative"},
        {"spinNoThanksButton"},
        {"EOLWheelnNoThanksButton"},

        // After a keep
        {"nextLevelButton"},
        {"walkAroundButton"},
        {"showroomExitButton"},
    };
    return kAnswers;
}

}  // namespace Playtest
