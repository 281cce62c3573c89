/*
 * Builds the three forms of the choice after a win: sell or keep, sell alone, and sell or keep on
 * a new podium. Each form is a widget of its own with a group that starts transparent, so they can
 * share the same place at the bottom of the page. Two captions that explain the situation are
 * built hidden beside them.
 */
#include "scenes/level_end/screens.hpp"

namespace Scenes::LevelEnd {
namespace {

const Vec2 kButtonSize{232, 108};
// Half the distance between two buttons: 240 between middles less a width of 232 leaves a gap of
// 8.
constexpr float kButtonX = 120;
constexpr float kButtonY = 72;

Widget& AddChoiceScreen(Widget& page, std::string name, Ref<WidgetGroup>& field) {
    Widget& screen = page.AddWidget(std::move(name)).Into(field);
    // `Into` has to come first, since it is what fills `field`; setting the alpha through an unset
    // reference would fail.
    field->alpha = 0;
    return screen;
}

Button& AddSellButton(Widget& screen, std::string name, float x, UIManager& ui) {
    const auto sell = AddChoice(
        screen, std::move(name),
        {.tone = Tone::Yellow, .caption = "SELL", .size = kButtonSize, .detail = "", .detailIcon = Icon::Cash});
    // Runs for all three sell buttons, so the same field receives a price label from each.
    sell.detail->Named("salePriceText").Into(ui.salePriceText);
    return sell->At(Anchor::Bottom, x, kButtonY);
}

Widget& AddCaption(Widget& page, std::string name, const char* textKey, Icon icon) {
    const auto badge = Kit::AddBadge(page, std::move(name), "", {.icon = icon, .height = 42});
    Localize(*badge.text, textKey);
    // Both captions get this same spot, so showing them together would overlap them.
    return Kit::Animate(badge->At(Anchor::Bottom, 0, 334).Hidden(), Kit::Motion::PopIn);
}

}  // namespace

void BuildSellOrKeep(Widget& page, UIManager& ui) {
    Widget& both = AddChoiceScreen(page, "sellAndKeepCanvas", ui.sellAndKeepCanvas);
    AddSellButton(both, "sellButton", -kButtonX, ui).Into(ui.sellButton);
    const auto keep = AddChoice(both, "keepButton", {.caption = "KEEP", .icon = Icon::Garage, .size = kButtonSize});
    keep->At(Anchor::Bottom, kButtonX, kButtonY).Into(ui.keepButton);
    Kit::AddArrow(*keep, "tutorialAnimatedArrowOnKeepButton", Kit::Pointing::Down, 68)
        .At(Anchor::Top, 96, 22)
        .Into(ui.tutorialAnimatedArrowOnKeepButton);

    // It stands alone in the middle, so it can be wider than the 232 of the paired buttons.
    AddSellButton(AddChoiceScreen(page, "onlySellCanvas", ui.onlySellCanvas), "sellButtonAlternative", 0, ui)
        .Wide(280)
        .Into(ui.sellButtonAlternative);

    // Keeping is on the left here in any case: that is where it may be moved, while this sell button never is.
    Widget& full = AddChoiceScreen(page, "keepAnywayCanvas", ui.keepAnywayCanvas);
    AddSellButton(full, "sellButtonKeepAnywayCanvasAlternative", kButtonX, ui)
        .Into(ui.sellButtonKeepAnywayCanvasAlternative);
    const auto anyway = AddOffer(full, "keepAnywayButton", {.caption = "KEEP", .size = kButtonSize, .detail = ""});
    anyway->At(Anchor::Bottom, -kButtonX, kButtonY).Into(ui.keepAnywayButton);
    // Where the sell button shows a price, this one says where the car will go.
    Localize(*anyway.detail, "ON_A_NEW_PODIUM");

    AddCaption(page, "alreadyHaveText", "ALREADY_HAVE_CAR", Icon::Tick).Into(ui.alreadyHaveText);
    AddCaption(page, "showroomIsFullText", "SHOWROOM_IS_FULL", Icon::Garage).Into(ui.showroomIsFullText);
}

}  // namespace Scenes::LevelEnd
