/*
 * Sets up the time race on an object of its own under the hub, with its menu button, pages and
 * toast. BuildTimeRace creates the manager and its UI_TimeRacePanel first, because the builders
 * after them store their widgets in both. The car sprites also have to come before the proposal
 * page, which draws a starting grid from them.
 */
#include "scenes/time_race/time_race.hpp"

#include "art/kit/kit.hpp"
#include "game/core/localization/localization_ui_text.hpp"
#include "game/meta/time_race/time_race_manager.hpp"
#include "game/meta/time_race/ui_time_race_button.hpp"
#include "game/meta/time_race/ui_time_race_panel.hpp"

namespace Scenes {
namespace {

// Places the tooltip beside the button, its right edge 16 to the left of the button's left edge.
// The manager keeps the tweener rather than the card, so the tooltip is handled through its
// animation.
void BuildTooltip(TimeRaceManager& manager, Widget& button) {
    Picture& tooltip =
        Kit::AddCard(button, "foreshadowingTooltip", {220, 76}).Pivoted(Anchor::Right).At(Anchor::Left, -16);
    tooltip.AddLabel("foreshadowingTooltipText", "", Kit::Paragraph(22))
        .Fill(10)
        .Into(manager.foreshadowingTooltipText);
    auto& pop = tooltip.Object().Add<ScaleTweener>();
    // Grows past full size to 1.1 at 70 per cent of the first step, holds still, then shrinks
    // away: 0.25 + 2 + 0.15 = 2.4 in all.
    pop.animations = {
        {Vec3(0), Vec3(1), 0.25f, Curve{{0, 0}, {0.7f, 1.1f}, {1, 1}}},
        {Vec3(1), Vec3(1), 2},
        {Vec3(1), Vec3(0), 0.15f},
    };
    // Switches the tooltip off once it has shrunk. The callback hangs on the last animation, so a
    // step added after the shrinking one would need to take it over.
    pop.animations.back().onTweenEnd = [&pop] { pop.SetActive(false); };
    manager.foreshadowingTooltip = pop;
}

void BuildMenuButton(TimeRaceManager& manager, Widget& column) {
    const auto parts = Kit::AddMenuButton(column, "timeRaceButton", Icon::ChequeredFlag, "", Tone::Orange);
    Localize(*parts.caption, "RACE_MENU");
    parts->OnClick(manager, &TimeRaceManager::OnOpenButtonClicked);
    auto& button = parts->Object().Add<UI_TimeRaceButton>();
    // The same button is stored in the manager and in the panel, so timeRaceUI must be set before
    // this runs.
    manager.timeRaceButton = manager.timeRaceUI->openButton = button;

    // Both tags cover the caption.
    const auto addTag = [&](const std::string& name, Tone tone, Ref<SceneObject>& tag, Ref<Label>& text) -> Widget& {
        // The name gives both widgets theirs: "timer" makes "timerPanel" and "timerText". The tags
        // share one spot, so they are meant to be shown one at a time.
        Widget& plate = parts->AddWidget(name + "Panel").At(Anchor::Bottom, 0, 3).Sized(92, 28).Into(tag);
        Kit::AddCapsule(plate, "background", SpriteOf(Plate::Pill, tone));
        plate.AddLabel(name + "Text", "", Kit::Outlined(17, tone)).Fill(7, 1, 7, 1).Into(text);
        return plate;
    };
    Widget& coming = addTag("foreshadow", Tone::Navy, button.foreshadowPanel, button.foreshadowText);
    Kit::AddIcon(coming, "lock", Icon::Lock, 32).At(30, 64);
    addTag("timer", Tone::Red, button.timerPanel, button.timerText);

    parts.dot->Named("readyNotification").Into(button.readyNotification);
    Kit::Animate(Kit::AddIcon(*parts, "raceOverNotification", Icon::Trophy, 34), Kit::Motion::Wiggle)
        .At(Anchor::TopLeft, 4, -4)
        .Hidden()
        .Into(button.raceOverNotification);
    BuildTooltip(manager, *parts);
}

}  // namespace

void BuildTimeRace(GameManager& hub, const MainMenu& menu) {
    SceneObject& object = hub.Object().AddChild("timeRaceManager");
    auto& manager = object.Add<TimeRaceManager>();
    hub.timeRaceManager = manager;
    manager.timeRaceUI = object.Add<UI_TimeRacePanel>();
    // The order decides which car each place gets. The proposal page's starting grid takes the
    // first four, here green, red, yellow and purple, so the list must not become shorter than
    // that.
    for (const Tone tone : {Tone::Green, Tone::Red, Tone::Yellow, Tone::Purple, Tone::Blue, Tone::Orange, Tone::Pink,
                            Tone::Sky, Tone::White}) {
        manager.progressTrackerSprites.push_back(SpriteOf(Plate::Car, tone));
    }
    BuildMenuButton(manager, *menu.rightColumn);
    TimeRace::BuildProposalPage(manager);
    TimeRace::BuildMainPage(manager);
    TimeRace::BuildToast(manager);
}

}  // namespace Scenes
