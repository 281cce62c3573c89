/*
 * Lays out the interface of a race and stores the widgets that change later in fields of the
 * controller or of the player's car. The bar, the dashboard, the countdown and the end screen all
 * start hidden, so that each can be brought on at its own moment. The controller must already
 * refer to the player's car, because the needle, the gear and speed labels and the verdict colours
 * go straight into it. The end screen is a screen of its own, apart from the page that the others
 * share.
 */
#include "art/drag_strip/race_pictures.hpp"
#include "art/kit/kit.hpp"
#include "game/core/drag_race/drag_car.hpp"
#include "game/core/drag_race/drag_race_controller.hpp"
#include "game/core/drag_race/shift_verdict.hpp"
#include "game/core/localization/localization_ui_text.hpp"
#include "game/ui/effects/make_round.hpp"
#include "scenes/drag_race/drag_race.hpp"
#include "scenes/effects/ornaments.hpp"
#include "scenes/level_end/screens.hpp"

namespace Scenes {
namespace {

// The distance a pin can travel. The bar itself is drawn 24 wider, so 12 units of track remain
// beyond either end.
constexpr float kBarWidth = 400;
/// Heights over the foot of the page.
constexpr float kShiftButtonY = 54;
constexpr float kDialY = 170;

/// A driver's portrait whose pointer touches the bar from above (`side` 1) or from below (-1).
Widget& AddPin(Widget& bar, std::string name, Tone tone, float side) {
    // Multiplying by side mirrors the pin. Above the bar, the pointer's centre is at 42 - 29 = 13,
    // which is the bar's edge, as the bar is 26 high. Below it, the same sum gives -13 and the
    // pointer is turned over.
    Widget& pin = bar.AddWidget(std::move(name)).At(0, 42 * side).Sized(52);
    pin.AddPicture("pointer", SpriteOf(Decor::Pointer)).At(0, -29 * side).Sized(24).Rotated(side > 0 ? 0 : 180);
    // Three layers make the frame, from back to front: the outline reaches 2 beyond the pin, the
    // rim is inset by 1 and the portrait by 5. That leaves a coloured ring 4 wide.
    pin.AddPicture("outline", SpriteOf(Decor::Circle)).Fill(-2).Tinted(Palette::Ink());
    pin.AddPicture("rim", SpriteOf(Decor::Circle)).Fill(1).Tinted(Palette::Of(tone).base);
    Picture& portrait = pin.AddPicture("PImage", DriverSprite(tone)).Fill(5);
    portrait.Object().Add<MakeRound>().PImage = portrait;
    return pin;
}

void AddProgressBar(Widget& page, DragRaceController& race) {
    Widget& bar = page.AddWidget("roadSlider").At(Anchor::Top, -14, -84).Sized(kBarWidth + 24, 26).Hidden();
    bar.Into(race.roadSlider);
    Kit::AddCapsule(bar, "track", SpriteOf(Decor::Track));
    // Ten dashes, from -180 to 180 in steps of 40, lie evenly about the middle.
    for (float x = 20 - kBarWidth / 2; x < kBarWidth / 2; x += 40) bar.AddPicture("dash", kWhite).At(x, 0).Sized(18, 3);
    Kit::AddIcon(bar, "flag", Icon::ChequeredFlag, 58).At(Anchor::Right, 30, 8);
    race.enemyPin = AddPin(bar, "enemyPin", Tone::Red, -1);
    race.playerPin = AddPin(bar, "playerPin", Tone::Green, 1);
    // The pins run from -200 to 200, measured from the middle of the bar. They are built at x 0,
    // so they must be moved to the start before the bar is shown.
    race.startPointX = -kBarWidth / 2;
    race.endPointX = kBarWidth / 2;
}

// The dial's picture and its marks use the same needle constant, so a change to it moves both
// together.
void AddRevCounter(Widget& parent, DragCar& car) {
    Picture& dial = parent.AddPicture("dial", RevCounterSprite(kNeedleStart, kGreenFrom, kGreenTo));
    dial.At(Anchor::Bottom, 0, kDialY);
    for (int thousands = 0; thousands <= 8; thousands += 2) {
        // The marks spread evenly over the needle's range. Sine gives x and cosine gives y, so the
        // angle runs clockwise from the top: the 4 has angle 0 and sits at (0, 90), while 0 and 8
        // mirror each other.
        const float angle = Radians(Lerp(-kNeedleStart, kNeedleStart, thousands / 8.0f));
        dial.AddLabel("mark", std::to_string(thousands), Kit::Outlined(22))
            .At(90 * std::sin(angle), 90 * std::cos(angle));
    }
    // Added after the marks, so that the needle passes over them.
    dial.AddPicture("rpmCursor", RevNeedleSprite()).Into(car.rpmCursor);

    Localize(dial.AddLabel("gearCaption", "", Kit::Outlined(16)).At(-76, -12).Sized(90, 20), "GEAR");
    dial.AddLabel("gearText", "1", Kit::Coloured(42, Tone::Yellow)).At(-76, -40).Into(car.gearText);
    Localize(dial.AddLabel("speedCaption", "", Kit::Outlined(16)).At(76, -12).Sized(90, 20), "SPEED");
    dial.AddLabel("speedText", "0", Kit::Outlined(42)).At(76, -40).Into(car.speedText);
}

// All of it hangs from rpmCanvas, so showing that one widget shows the dial, the button and the
// verdict text together.
void AddDashboard(Widget& page, DragRaceController& race) {
    DragCar& car = *race.playerCarReference;
    Widget& dashboard = page.AddWidget("rpmCanvas").Hidden().Into(race.rpmCanvas);
    AddRevCounter(dashboard, car);
    const auto shift =
        Kit::AddButton(dashboard, "gearUpButton", {.caption = "SHIFT", .icon = Icon::ArrowUp, .size = {320, 92}});
    shift->At(Anchor::Bottom, 0, kShiftButtonY).Into(race.gearUpButton);
    Localize(*shift.caption, "SHIFT");

    dashboard.AddLabel("flyingText", "", Kit::Outlined(76)).At(Anchor::Centre, 0, 140).Into(car.flyingText);
    car.perfectColor = Palette::Of(Tone::Green).light;
    car.badColor = Palette::Of(Tone::Red).light;

    // It pulses to 1.3 times this size.
    Widget& hint = dashboard.AddWidget("dragTutorialHolder").At(Anchor::Bottom, 50, kDialY + 204).Sized(270, 76);
    // Hidden apart from the dashboard, so the dashboard can appear without the hint.
    hint.Hidden().Into(race.dragTutorialHolder);
    Localize(*Kit::AddBubble(hint, "bubble", "", {270, 76}, Kit::Pointing::Down, 30).text, "SHIFT_HINT");
}

// Both outcomes are built at the same spot and neither is hidden here. Which one shows is settled
// through youWinText and youLoseText.
Widget& AddOutcome(Widget& page, std::string name, const char* titleKey, Tone tone, Icon icon) {
    Widget& outcome = page.AddWidget(std::move(name)).At(0, 84).Sized(500, 400);
    // The green tone stands for a win and brings the sun as well as the ribbon's colour. The sun
    // is added first, so it lies behind the picture.
    if (tone == Tone::Green) AddSun(outcome, 560, Palette::Of(Tone::Yellow).light.WithAlpha(0.8f)).At(0, -30);
    Kit::AddIcon(outcome, "picture", icon, 210).At(0, -30);
    const auto ribbon = Kit::AddRibbon(outcome, "ribbon", "", tone);
    ribbon->At(0, 130);
    Localize(*ribbon.text, titleKey);
    return outcome;
}

void AddEndScreen(DragRaceController& race) {
    const auto screen = Kit::AddScreen(race.Object(), "raceEndCanvas");
    screen->Hidden().Into(race.raceEndCanvas);
    Widget& page = *screen.page;
    Kit::AddDim(*screen);
    race.youWinText = AddOutcome(page, "youWinText", "YOU_WIN", Tone::Green, Icon::Trophy).Object();
    race.youLoseText = AddOutcome(page, "youLoseText", "YOU_LOSE", Tone::Red, Icon::ChequeredFlag).Object();

    Widget& prize = Kit::AddFittedRow(page, "prize", 30, 12).At(0, -108);
    Kit::AddIcon(prize, "icon", Icon::Cash, 84);
    prize.AddLabel("winMoneyText", "", Kit::Coloured(72, Tone::Yellow)).Into(race.winMoneyText);

    const auto twice = LevelEnd::AddOffer(page, "doubleRewardButton", {.caption = "GET_DOUBLE", .size = {320, 96}});
    // This button and the next button below share one place, so they are alternatives and showing
    // both would stack them. The decline button sits 92 lower and stays clear of either.
    twice->At(0, -232).Into(race.doubleRewardButton);
    AddPulse(*twice);

    const auto decline = Kit::AddTextButton(page, "noThanksButton", "NO_THANKS");
    decline->At(0, -324).Into(race.noThanksButton);
    Localize(*decline.caption, "NO_THANKS");

    const auto next = Kit::AddButton(page, "nextButton", {.caption = "NEXT", .size = {280, 92}});
    next->At(0, -232).Into(race.nextButton);
    Localize(*next.caption, "NEXT");
    AddPulse(*next);
}

}  // namespace

void BuildDragRaceScreens(DragRaceController& race) {
    Widget& page = *Kit::AddScreen(race.Object(), "dragRace").page;
    AddProgressBar(page, race);
    AddDashboard(page, race);
    // Added after the bar and the dashboard, so the countdown is drawn over them.
    page.AddLabel("countDownText", "", Kit::Outlined(130)).At(0, 140).Hidden().Into(race.countDownText);
    AddEndScreen(race);
}

}  // namespace Scenes
