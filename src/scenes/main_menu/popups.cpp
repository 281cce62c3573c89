#include "game/ui/popup_queue.hpp"
#include "scenes/main_menu/main_menu.hpp"

namespace Scenes {

void BuildPopupQueue(GameManager& hub) {
    // What the player opened comes first. The bonus offer may take the menu away, so it waits for the news; the gift of
    // a ticket ends in an upgrade, so it must not be followed by anything that takes tickets.
    constexpr const char* kPanels[] = {"settingsCanvas", "dailyMissionPanel", "freeRewardPanel",
                                       "glovePanel",     "ratingPanel",       "dailyMissionOnboardingPanel",
                                       "mainPanel",      "proposalPanel",     "bonusLevelPanel",
                                       "skipItGiftPanel"};
    auto& queue = hub.Object().Add<PopupQueue>();
    for (const char* name : kPanels) {
        const Ref<SceneObject> panel = hub.Object().FindDescendant(name);
        queue.panels.emplace_back(panel->Get<Widget>());
    }
}

}  // namespace Scenes
