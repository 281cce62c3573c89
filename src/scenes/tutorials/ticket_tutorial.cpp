/*
 * Builds the ticket tutorial under the hub: a gift announcement, a dimming blocker with a hint,
 * and an arrow over each upgrade button, all handed to one SkipItTutorial. The upgrade cards must
 * have been built first, because the arrows are attached to the hub's upgrade controller's buttons
 * and the blocker is placed relative to the menu's upgrades.
 */
#include "art/kit/kit.hpp"
#include "game/core/localization/localization_ui_text.hpp"
#include "game/ui/tutorials/skip_it_tutorial.hpp"
#include "game/ui/upgrades/upgrade_controller.hpp"
#include "scenes/main_menu/announcement.hpp"
#include "scenes/tutorials/tutorial_arrow.hpp"
#include "scenes/tutorials/tutorials.hpp"

namespace Scenes {

void BuildTicketTutorial(GameManager& hub, const MainMenu& menu) {
    SceneObject& object = hub.Object().AddChild("TicketTutorial");
    auto& tutorial = object.Add<SkipItTutorial>();
    const Announcement gift = AddAnnouncement(object, "skipItGiftPanel", "claimGiftButton",
                                              {Tone::Purple, Icon::Ticket, "TICKET_GIFT", "TICKET_PITCH", "CLAIM"});
    tutorial.skipItGiftPanel = gift.panel;
    tutorial.claimGiftButton = gift.button;

    // In the menu itself, just behind the upgrades.
    Widget& blocker = menu.page->AddWidget("skipItBlockerPanel").Into(tutorial.skipItBlockerPanel);
    // Taking over the upgrades' index pushes them one place forward, so the dim covers what lies
    // behind them while the cards stay in front of it.
    blocker.Object().SetSiblingIndex(menu.upgrades->Object().SiblingIndex());
    Kit::AddDim(blocker);
    const auto bubble = Kit::AddBubble(blocker, "hint", "", {420, 110});
    Kit::Animate(*bubble, Kit::Motion::PopIn).At(Anchor::Bottom, 0, 390);
    Localize(*bubble.text, "TICKET_SPEND_HINT");

    // The level badge is 32 high and centred 6 above the card's top edge, so it ends 6 + 16 = 22
    // above it. Change this along with the badge in AddCard.
    constexpr float kAboveLevelBadge = 22;
    const UpgradeController& upgrades = *hub.upgradeController;
    AddTutorialArrow(*upgrades.valueButton->upgradeButton, "valueTutorialArrow", kAboveLevelBadge)
        .Into(tutorial.valueTutorialArrow);
    AddTutorialArrow(*upgrades.resellerButton->upgradeButton, "resellTutorialArrow", kAboveLevelBadge)
        .Into(tutorial.resellTutorialArrow);
}

}  // namespace Scenes
