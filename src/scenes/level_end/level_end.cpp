/*
 * Builds the widgets of the level end under the hub's object and hands references to them to
 * fields of `UIManager`. One page carries the trimmings round the won car, the race offer, the
 * sell-or-keep choice, the sale celebration and the walk-around offer. The wheel, the dial, the
 * chest room and the black cover are built on the root instead, and the first three of these take
 * their own branch of the tuning data. Several parts begin hidden or transparent, so showing them
 * is a separate step at run time.
 */
#include "scenes/level_end/level_end.hpp"

#include <ranges>

#include "art/cars/car_catalog.hpp"
#include "game/core/avatar/value_bands.hpp"
#include "scenes/level_end/screens.hpp"
#include "scenes/level_end/vehicle_card.hpp"

namespace Scenes {
namespace {

using namespace LevelEnd;

void BuildBlackOut(SceneObject& root, UIManager& ui) {
    const auto screen = Kit::AddScreen(root, "blackOutCanvas", Kit::Depth::Cover);
    screen->AddPicture("black", kBlack).FillScreen().Blocking();
    // The cover fills the screen in black, so its group has to start at zero alpha or it would
    // hide everything from the moment it is built.
    screen->Into(ui.blackOutCanvas).Group().alpha = 0;
}

void BuildWonCarTrimmings(Widget& page, UIManager& ui) {
    AddChoice(page, "skipAnimationButton",
              {.tone = Tone::Blue, .caption = "SKIP", .icon = Icon::Skip, .size = {180, 64}})
        ->Dock(Anchor::BottomRight, -20, 30)
        .Into(ui.skipAnimationButton);
    AddTitle(page, "greatJobText", "GREAT_JOB", Tone::Orange).Into(ui.greatJobText);
    // Only the place is set here: `BuildVehicleCard` gives this bare widget its size and its
    // script.
    ui.vehicleCard = BuildVehicleCard(page.AddWidget("vehicleCard").Dock(Anchor::Bottom, 0, 138));

    const auto hint = Kit::AddSwipeHint(page, "freeLookCanvas", "freeLookHand", "DRAG_TO_LOOK");
    // High enough that the sliding hand clears a roof rack on a 9:16 screen.
    hint->At(0, 240).Scaled(0.6f).Into(ui.freeLookCanvas);
    hint.hand->Into(ui.freeLookHand);
    Localize(*hint.caption, "DRAG_TO_LOOK");
}

/// Names the car by the runner's wheel: of the cars that share one, the cheapest.
void BuildCarText(Widget& page, UIManager& ui) {
    page.AddLabel("carText", "", Kit::Outlined(34)).At(0, 280).Hidden().Into(ui.carText);
    // Bands are visited backwards so that, where several share a wheel, the earliest is written
    // last and keeps the place. If bands 0 and 1 both have wheel 2, the name from band 1 is stored
    // first and then replaced by that from band 0. This relies on `ValueBands()` running from
    // cheap to dear.
    for (const ValueBand& band : ValueBands() | std::views::reverse) {
        // The list is indexed by wheel and grows to fit: wheel 3 on an empty list makes it four
        // long, and places 0 to 2 keep default names unless a later band fills them.
        if (band.wheel >= std::ssize(ui.modelList)) ui.modelList.resize(band.wheel + 1);
        ui.modelList[band.wheel] = CarCatalog().at(band.car).name;
    }
}

void BuildRaceOffer(Widget& page, UIManager& ui) {
    Widget& offer = page.AddWidget("raceCanvas").Into(ui.raceCanvas);
    const auto pitch = Kit::AddToast(offer, "pitch", "", Icon::Trophy);
    pitch->At(Anchor::Bottom, 0, 200);
    Localize(*pitch.text, "RACE_PITCH");
    const auto race =
        AddChoice(offer, "raceButton",
                  {.tone = Tone::Orange, .caption = "RACE", .icon = Icon::ChequeredFlag, .size = {340, 108}});
    Kit::Animate(race->At(Anchor::Bottom, 0, 84).Into(ui.raceButton), Kit::Motion::Pulse);
}

void BuildSaleCelebration(Widget& page, UIManager& ui) {
    Widget& sale = page.AddWidget("sellCanvasGroup").Hidden().Into(ui.sellCanvasGroup);
    AddTitle(sale, "soldText", "SOLD", Tone::Green);
    // The motion is put on the parent of the rays and the row, so that both pop in as one.
    Widget& sum = Kit::Animate(sale.AddWidget("sum").At(Anchor::Bottom, 0, 140).Sized(480, 100), Kit::Motion::PopIn);
    Kit::AddRays(sum, "rays", 520, Palette::Of(Tone::Yellow).light.WithAlpha(0.8f));
    Widget& row = Kit::AddFittedRow(sum, "row");
    Kit::AddIcon(row, "icon", Icon::CashPile, 104);
    row.AddLabel("earnedText", "", Kit::Coloured(76, Tone::Yellow)).Into(ui.earnedText);

    Label& praise = sale.AddLabel("multiplySuccessText", "", Kit::Coloured(60, Tone::Green))
                        .At(Anchor::Bottom, 0, 240)
                        .Sized(480, 90);
    Kit::Animate(praise.Rotated(4).Into(ui.multiplySuccessText), Kit::Motion::PopIn);
    AddChoice(sale, "sellScreenNextLevelButton", {.caption = "NEXT_LEVEL", .icon = Icon::Play, .size = {300, 88}})
        ->At(Anchor::Bottom, 0, 46)
        .Into(ui.sellScreenNextLevelButton);
}

void BuildWalkAroundOffer(Widget& page, UIManager& ui) {
    Widget& offer = page.AddWidget("walkAroundCanvas").Into(ui.walkAroundCanvas);
    offer.Group().alpha = 0;
    const auto walk =
        AddChoice(offer, "walkAroundButton",
                  {.tone = Tone::Blue, .caption = "WALK_AROUND", .icon = Icon::Garage, .size = {236, 96}});
    // The two buttons are 236 wide and their middles 248 apart, which leaves a gap of 12. Widening
    // either means moving both.
    walk->At(Anchor::Bottom, -124, 80).Into(ui.walkAroundButton);
    Kit::AddArrow(*walk, "tutorialAnimatedArrowOnWalkAroundButton")
        .At(Anchor::Top, 0, 56)
        .Into(ui.tutorialAnimatedArrowOnWalkAroundButton);
    AddChoice(offer, "nextLevelButton", {.caption = "NEXT_LEVEL", .icon = Icon::Play, .size = {236, 96}})
        ->At(Anchor::Bottom, 124, 80)
        .Into(ui.nextLevelButton);
}

}  // namespace

void BuildLevelEnd(GameManager& hub) {
    // The hub's `uiManager` must be set before this runs, as every builder below writes through
    // it.
    UIManager& ui = *hub.uiManager;
    SceneObject& root = hub.Object();
    const DataNode tuning = DataNode::Load("level_end.json");

    Widget& page = *Kit::AddScreen(root, "levelEnd").page;
    BuildWonCarTrimmings(page, ui);
    BuildCarText(page, ui);
    BuildRaceOffer(page, ui);
    BuildSellOrKeep(page, ui);
    BuildSaleCelebration(page, ui);
    BuildWalkAroundOffer(page, ui);
    BuildWheel(root, ui, tuning["wheel"]);
    BuildDial(root, ui, tuning["dial"]);
    BuildChestRoom(root, ui, tuning["chests"]);
    BuildBlackOut(root, ui);
}

}  // namespace Scenes
