/*
 * Small builders for the pieces that the level-end screens share: title, choice button, offer
 * button and decline button. Each makes the piece with the kit and then binds its text to a
 * localization key, leaving the caller to place it and store it.
 */
#include "scenes/level_end/screens.hpp"

#include "game/ui/upgrades/reward_button_behaviour.hpp"

namespace Scenes::LevelEnd {

Widget& AddTitle(Widget& page, std::string name, const char* textKey, Tone tone) {
    const auto ribbon = Kit::AddRibbon(page, std::move(name), textKey, tone, 380);
    Localize(*ribbon.text, textKey);
    return Kit::Animate(ribbon->At(Anchor::Top, 0, -116), Kit::Motion::PopIn);
}

Kit::ButtonParts AddChoice(Widget& parent, std::string name, const Kit::ButtonLook& look) {
    const auto button = Kit::AddButton(parent, std::move(name), look);
    // The caption in the look doubles as the localization key, so it must be a key and not
    // finished text.
    Localize(*button.caption, look.caption);
    return button;
}

Kit::OfferParts AddOffer(Widget& parent, std::string name, const Kit::ButtonLook& look) {
    const auto button = Kit::AddOfferButton(parent, std::move(name), look);
    // The behaviour is put on the button's own object and told which icon stands for the video.
    auto& price = button->Object().Add<RewardButtonBehaviour>();
    price.adIcon = button.videoIcon->Named("adIcon");
    price.useOriginalText = true;
    Localize(*button.caption, look.caption);
    return button;
}

Button& AddDecline(Widget& parent, std::string name) {
    const auto button = Kit::AddTextButton(parent, std::move(name), "NO_THANKS");
    Localize(*button.caption, "NO_THANKS");
    Kit::Animate(*button.caption, Kit::Motion::PopIn);
    // Returned hidden, so a caller that stores it must also see that something shows it later.
    return button->Hidden();
}

}  // namespace Scenes::LevelEnd
