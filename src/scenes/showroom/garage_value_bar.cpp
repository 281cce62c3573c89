/*
 * Builds the hidden card that shows the garage's value as a pointer over five coloured bands. It
 * lays the bands out side by side and gives GarageValueSlider, for each one, the range of values
 * and the range of x that belong together. The bounds come from the floor plan, and the widgets
 * that change later are handed to the slider through Into.
 */
#include "art/kit/kit.hpp"
#include "game/core/localization/localization_ui_text.hpp"
#include "game/showroom/garage_value/garage_value_slider.hpp"
#include "game/ui/ui_manager.hpp"
#include "scenes/showroom/places.hpp"

namespace Scenes {

void BuildGarageValueBar(GameManager& hub) {
    // Five bands of 76 make 380, the width of the labels, and leave 15 on either side of the 410
    // card.
    constexpr float kBandWidth = 76;
    // From the lowest values to the highest. The loop below takes its count from here, so another
    // band also needs another bound in the plan and a new offset for centring.
    constexpr std::pair<Tone, Icon> kBands[] = {{Tone::Green, Icon::Car},
                                                {Tone::Blue, Icon::Star},
                                                {Tone::Purple, Icon::Gem},
                                                {Tone::Orange, Icon::Trophy},
                                                {Tone::Yellow, Icon::Crown}};

    const auto screen = Kit::AddScreen(hub.Object(), "garageValueSlider", Kit::Depth::Screen);
    auto& bar = screen->Hidden().Object().Add<GarageValueSlider>();
    // The hub keeps the component, while the UI manager keeps the object that carries it.
    hub.garageValueSlider = bar;
    hub.uiManager->garageValueSlider = bar.Object();

    Picture& card = screen.page->AddPicture("card", SpriteOf(Plate::Card, Tone::Navy));
    card.At(Anchor::Top, 40, -160).Sized(410, 156);
    Kit::Animate(card, Kit::Motion::PopIn);
    Localize(card.AddLabel("title", "", Kit::Outlined(22)).At(0, 54).Sized(380, 28), "HALL_VALUE");
    card.AddLabel("garageValueText", "", Kit::Coloured(44, Tone::Yellow))
        .At(0, 20)
        .Sized(380, 50)
        .Into(bar.garageValueText);

    const std::vector<float>& bounds = ShowroomPlan().garageValueBands;
    for (int i = 0; i < std::ssize(kBands); ++i) {
        // Half of five bands is 2.5, which centres the strip on the card: the first band runs from
        // -190 to -114 and the last from 114 to 190.
        const float left = (static_cast<float>(i) - 2.5f) * kBandWidth;
        // Value bounds first, then the x range on the card. Neighbours share a bound and an edge,
        // so there is no gap between intervals, although the drawn bands are 3 narrower.
        bar.valueIntervalList[i] = {bounds[i], bounds[i + 1], left, left + kBandWidth};
        Widget& band = card.AddWidget("band").At(left + kBandWidth / 2, -44).Sized(kBandWidth - 3, 30);
        Kit::AddCapsule(band, "fill", SpriteOf(Plate::Fill, kBands[i].first));
        Kit::AddIcon(band, "icon", kBands[i].second, 36);
    }
    // Starts at x 0, the middle of the third band, until the slider moves it.
    card.AddPicture("arrow", SpriteOf(Decor::Pointer)).At(0, -20).Sized(30, 28).Into(bar.arrow);
}

}  // namespace Scenes
