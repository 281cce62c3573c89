/*
 * Walks the tree once, adds a sound component to each button and picks its click by looking up the
 * name of the button's object. Buttons made later are not reached, so this has to run after the
 * screens are built.
 */
#include "scenes/hub/click_sounds.hpp"

#include <algorithm>

#include "engine/ui/button.hpp"
#include "game/core/sound/button_with_sound.hpp"

namespace Scenes {

void AssignClickSounds(SceneObject& root) {
    using enum Game::SoundManager::ClickTypes;
    // Names must match to the letter, case included, so both noThanksButton and NoThanksButton are
    // listed. A button renamed in its builder but not here falls back to the default click.
    const std::pair<Game::SoundManager::ClickTypes, std::vector<std::string_view>> kinds[] = {
        {Select,
         {"gloveButton", "previewButton", "starButton", "selectRimButton", "selectSpoilerButton", "selectWindowButton",
          "rimButtonList", "spoilerButtonList", "windowButtonList", "giftButtons", "selectMaleButton",
          "selectFemaleButton"}},
        {Confirm,
         {"sellButton", "sellButtonAlternative", "sellButtonKeepAnywayCanvasAlternative", "keepButton",
          "keepAnywayButton", "chooseButton", "acceptSellCarButton", "rateButton", "raceButton", "valueButton",
          "resellerButton"}},
        {Cancel,
         {"noThanksButton", "NoThanksButton", "spinNoThanksButton", "EOLWheelnNoThanksButton", "declineSellCarButton",
          "laterButton"}},
        {Back, {"closeButton", "closeSettingsButton", "closeCustomizationButton", "backButton", "showroomExitButton"}},
    };
    for (Button* button : root.GetAllInTree<Button>()) {
        auto& sound = button->Object().Add<Game::ButtonWithSound>();
        for (const auto& [kind, names] : kinds) {
            // Without a match, clickType keeps the component's own default. The search goes on
            // after a match, so a name listed under two kinds would get the later one.
            if (std::ranges::count(names, button->Object().name)) sound.clickType = kind;
        }
    }
}

}  // namespace Scenes
