/*
 * Builds the panel that offers a bonus level, with a preview on top, a pitch below it and the
 * buttons at the bottom. Three play buttons, for a free level, a video and a ticket, are made for
 * nearly the same spot and stored in `LevelManager`, so one of them is meant to show at a time.
 */
#include "art/kit/kit.hpp"
#include "game/core/levels/level_manager.hpp"
#include "game/core/localization/localization_ui_text.hpp"
#include "scenes/main_menu/bonus_previews.hpp"
#include "scenes/main_menu/main_menu.hpp"

namespace Scenes {

void BuildBonusOffer(GameManager& hub) {
    LevelManager& levels = *hub.levelManager;
    const auto panel =
        Kit::AddPanel(hub.Object(), "bonusLevelPanel", {.size = {470, 580}, .ribbon = Tone::Purple, .closeButton = ""});
    panel->Into(levels.bonusLevelPanel);
    Localize(*panel.title, "BONUS_LEVEL");
    Widget& content = *panel.content;

    BuildBonusPreviews(content.AddWidget("preview").Dock(Anchor::Top).Sized(400, 260), levels);
    Localize(content.AddLabel("pitch", "", Kit::Paragraph(26)).Dock(Anchor::Top, 0, -268).Sized(400, 74),
             "BONUS_LEVEL_PITCH");

    const Vec2 size{300, 88};
    // Gives a play button the common place, stores it in the given field of `LevelManager` and
    // binds its caption.
    const auto place = [](const Kit::ButtonParts& button, const char* captionKey, Ref<Button>& field) {
        button->At(Anchor::Bottom, 0, 86).Into(field);
        Localize(*button.caption, captionKey);
    };
    // A free one can't be declined, so its button takes that room too.
    const auto free =
        Kit::AddButton(content, "freeBonusLevelButton", {.caption = "FREE", .icon = Icon::Play, .size = {340, 108}});
    place(free, "FREE", levels.freeBonusLevelButton);
    // Overrides the height of 86 that `place` has just set, so it must come after it. At 64 the
    // larger button reaches down into the room of the decline button.
    Kit::Animate(free->At(Anchor::Bottom, 0, 64), Kit::Motion::Pulse);
    place(Kit::AddOfferButton(content, "bonusLevelButton", {.caption = "PLAY", .size = size}), "PLAY",
          levels.bonusLevelButton);
    const auto forTicket =
        Kit::AddOfferButton(content, "bonusLevelButtonWithTicket", {.caption = "PLAY", .size = size});
    // The icons are fixed here, so this button shows a ticket from the start.
    forTicket.videoIcon->Hidden();
    forTicket.ticketIcon->SetActive(true);
    place(forTicket, "PLAY", levels.bonusLevelButtonWithTicket);

    const auto decline = Kit::AddTextButton(content, "noThanksButton", "NO_THANKS");
    decline->At(Anchor::Bottom, 0, 14).Into(levels.noThanksButton);
    Localize(*decline.caption, "NO_THANKS");
}

}  // namespace Scenes
