/*
 * Builds the rating panel and connects its widgets to a RatingPanelController. The stars report to
 * that controller through StarButton components, and the remaining buttons and texts are stored in
 * its fields. The controller is therefore created before any widget.
 */
#include "scenes/rating/rating.hpp"

#include "art/kit/kit.hpp"
#include "game/core/localization/localization_ui_text.hpp"
#include "game/ui/rating/star_button.hpp"

namespace Scenes {
namespace {

void AddStars(Widget& content, RatingPanelController& rating) {
    Widget& container = content.AddWidget("starContainer").Into(rating.starContainer);
    Localize(container.AddLabel("pitch", "", Kit::Paragraph(27)).At(Anchor::Top, 0, -158).Sized(400, 70), "RATE_PITCH");
    Widget& row = container.AddWidget("row").At(Anchor::Top, 0, -240).Row(4);
    // Counts from 1, so `starCount` is the number of stars a press stands for: the leftmost button
    // gives 1 and the last gives 5.
    for (int count = 1; count <= 5; ++count) {
        Button& button = row.AddButton("starButton", SpriteOf(Icon::StarEmpty)).Sized(76);
        // The full star lies over its empty button at the same size. The five icons reach
        // `rating.stars` in the order of their counts, so index 0 belongs to the button with count
        // 1.
        Kit::Animate(Kit::AddIcon(button, "stars", Icon::Star, 76), Kit::Motion::PopIn).Into(rating.stars);
        auto& star = button.Object().Add<StarButton>();
        star.ratingPanelController = rating;
        star.starCount = count;
        star.starButton = button;
    }
}

}  // namespace

void BuildRating(GameManager& hub) {
    SceneObject& object = hub.Object().AddChild("Rating");
    auto& rating = object.Add<RatingPanelController>();
    hub.ratingPanelController = rating;

    const auto panel =
        Kit::AddPanel(object, "ratingPanel", {.size = {470, 540}, .ribbon = Tone::Pink, .closeButton = ""});
    panel->Into(rating.ratingPanel);
    Localize(*panel.title, "RATE_TITLE");
    Widget& content = *panel.content;
    Kit::Animate(Kit::AddIcon(content, "heart", Icon::Heart, 116).At(Anchor::Top, 0, -60), Kit::Motion::Pulse);
    AddStars(content, rating);

    // Fills the controller's field by reference, which makes the field usable straight after the
    // call.
    const auto addButton = [&](const char* name, const char* captionKey, Ref<Button>& field) {
        const auto button = Kit::AddButton(content, name, {.caption = captionKey, .size = {270, 80}});
        button->At(Anchor::Bottom, 0, 100).Into(field);
        Localize(*button.caption, captionKey);
    };
    addButton("rateButton", "RATE", rating.rateButton);
    addButton("closeButton", "CLOSE", rating.closeButton);
    // The helper has placed both buttons at height 100; this moves the close button down to 60. It
    // works only after `addButton` has filled the field.
    rating.closeButton->At(Anchor::Bottom, 0, 60);
    const auto later = Kit::AddTextButton(content, "laterButton", "LATER");
    later->At(Anchor::Bottom, 0, 26).Into(rating.laterButton);
    Localize(*later.caption, "RATE_LATER");

    // A child of the panel's content, not of `starContainer`, so hiding the stars does not hide
    // the thanks.
    Label& thanks = content.AddLabel("thankYouText", "", Kit::Coloured(56, Tone::Yellow)).Sized(400, 100);
    Localize(Kit::Animate(thanks, Kit::Motion::PopIn).Into(rating.thankYouText), "THANK_YOU");
}

}  // namespace Scenes
