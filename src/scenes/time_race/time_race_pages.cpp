/*
 * Builds the race's two pages: the proposal, with prizes and a start button, and the main page,
 * with the lanes and the state of the race. Both begin with AddPage and store their widgets in
 * manager.timeRaceUI, which must be set first. The main page has a header and a footer for each of
 * three states, ongoing, won and lost, all around one shared road. The buttons lead back into
 * TimeRaceManager, while texts that depend on the race are left blank and only handed to the
 * panel.
 */
#include "art/kit/kit.hpp"
#include "game/core/localization/localization_ui_text.hpp"
#include "game/meta/runtime/rewarded_video_button.hpp"
#include "game/meta/time_race/time_race_manager.hpp"
#include "game/meta/time_race/ui_time_race_panel.hpp"
#include "scenes/time_race/time_race.hpp"

namespace Scenes::TimeRace {
namespace {

constexpr float kContentWidth = 430;
// Also the distance from the top at which the main page's road starts. A header is docked 6 up and
// so ends at 104 - 6 = 98, which leaves a gap of 6 above the road.
constexpr float kHeaderHeight = 104;
// Overshoots to 1.04 at 70 per cent of the time and then settles. It has to end at 1, or a window
// would come to rest short of its place or size.
const Curve kSpring{{0, 0}, {0.7f, 1.04f}, {1, 1}};

/// A page's own tweener brings its window in and out.
Kit::PanelParts AddPage(TimeRaceManager& manager, std::string name, std::string closeButton, float height) {
    // The kit's own entrance is turned off with popsIn, because each page adds a tweener to the
    // same window and the two would compete.
    const auto page =
        Kit::AddPanel(manager.Object(), std::move(name),
                      {.size = {kContentWidth + 60, height}, .closeButton = std::move(closeButton), .popsIn = false},
                      Kit::Depth::Sheet);
    page.close->OnClick(manager, &TimeRaceManager::CloseRacePanel);
    Localize(*page.title, "TIME_RACE");
    return page;
}

Kit::OfferParts AddVideoButton(Widget& parent, std::string name, Vec2 size, std::string placement,
                               TimeRaceManager& manager, void (TimeRaceManager::*onReward)()) {
    const auto button = Kit::AddOfferButton(parent, std::move(name), {.caption = " ", .size = size});
    auto& video = button->Object().Add<RewardedVideoButton>();
    video.placement = std::move(placement);
    // The handler is tied to the video's `rewarded` signal and not to the button's click, so a
    // press alone neither starts the race nor multiplies the prize.
    video.rewarded.Connect(manager, onReward);
    return button;
}

Widget& AddTimer(Widget& parent, UI_TimeRacePanel& ui) {
    const auto timer = Kit::AddCounter(parent, "timer", "timerTexts", Icon::Clock, 170);
    // Used on the proposal page and in the ongoing state's header; each call hands its own label
    // to timerTexts.
    timer.text->Into(ui.timerTexts);
    return *timer;
}

/// Three steps with a medal and a prize on each, the winner's in the middle.
void BuildPodium(Widget& parent, UI_TimeRacePanel& ui) {
    struct Step {
        Icon medal;
        Tone tone;
        float x, height;
    };
    Widget& podium = parent.AddWidget("podium").Dock(Anchor::Top).Sized(kContentWidth, 230).Clipped(14);
    Kit::AddRays(podium, "rays", 420, Palette::Of(Tone::Yellow).base).At(0, 40);
    // Listed by place, not from left to right: the winner in the middle, second on the left, third
    // on the right. The prize labels are stored in this order, so the first entry of prizeTexts is
    // the first prize. Steps are 130 wide and 134 apart, which leaves 4 between them.
    for (const Step& step : {Step{Icon::Trophy, Tone::Yellow, 0, 104}, Step{Icon::MedalSilver, Tone::Sky, -134, 80},
                             Step{Icon::MedalBronze, Tone::Orange, 134, 64}}) {
        Picture& block = Kit::AddCard(podium, "step", {130, step.height}, step.tone).Dock(Anchor::Bottom, step.x);
        // The medal grows with its step and sinks 6 into the step's top edge. For the winner that
        // makes 104 + 116 - 6 = 214, which still fits the podium's clipped height of 230.
        const float size = step.height + 12;
        Picture& medal = Kit::AddIcon(block, "medal", step.medal, size).At(Anchor::Top, 0, size / 2 - 6);
        if (step.medal != Icon::Trophy) {
            // This step's prize label is added only at the end of the pass, so the size plus one
            // is the current place: 2 for silver, 3 for bronze. The count relies on prizeTexts
            // being empty when the podium is begun.
            medal.AddLabel("place", std::to_string(ui.prizeTexts.size() + 1), Kit::Outlined(size * 0.38f))
                .At(0, size * 0.09f);
        }
        block.AddLabel("prizeTexts", "", Kit::Outlined(32, step.tone)).Fill(10).Into(ui.prizeTexts);
    }
}

void BuildStartingGrid(Widget& parent, const std::vector<Sprite>& cars) {
    Picture& road = AddRoad(parent, {kContentWidth - 30, 64}, 16).Dock(Anchor::Top, 0, -236);
    for (int i = 0; i < 4; ++i) {
        // The slots are centred at 52, 138, 224 and 310, with 86 - 76 = 10 between them. The last
        // one ends at 348, short of the finish line, which is 16 from the end of the 400 wide
        // road.
        Widget& slot = road.AddWidget("slot").At(Anchor::Left, 52.0f + 86 * i).Sized(76);
        // With fewer than four sprites, at() throws std::out_of_range.
        slot.AddPicture("car", cars.at(i)).Fill().KeepingAspect();
    }
}

/// The header and the footer of one of the main page's three states.
std::pair<Widget&, Widget&> AddState(Widget& content, std::string name, UI_TimeRacePanel::Objects& objects) {
    // The widget that holds both header and footer is what goes into `objects`, so switching it on
    // or off takes the two along. The states share the same places on the page, so just one of
    // them should be on at a time. The returned references point to widgets that stay in the page.
    Widget& state = content.AddWidget(std::move(name)).Into(objects);
    return {state.AddWidget("header").Dock(Anchor::Top, 0, 6).Sized(kContentWidth, kHeaderHeight),
            state.AddWidget("footer").Dock(Anchor::Bottom).Sized(kContentWidth, 84).Row(10)};
}

void AddWayOn(Widget& footer, std::string name, const char* captionKey, Tone tone, TimeRaceManager& manager) {
    const auto button =
        Kit::AddButton(footer, std::move(name), {.tone = tone, .caption = captionKey, .size = {280, 80}});
    Localize(*button.caption, captionKey);
    // Does the same as the page's close button: it leaves the page and calls nothing else on the
    // manager.
    button->OnClick(manager, &TimeRaceManager::CloseRacePanel);
}

void BuildOngoing(Widget& content, TimeRaceManager& manager, UI_TimeRacePanel& ui) {
    const auto [header, footer] = AddState(content, "objectsToShowOnOngoingRace", ui.objectsToShowOnOngoingRace);
    header.AddLabel("raceTexts", "", Kit::Plain(26)).Dock(Anchor::Top).Sized(kContentWidth, 42).Into(ui.raceTexts);
    AddTimer(header, ui).At(Anchor::Bottom, -90, 32);
    const auto goal = Kit::AddCounter(header, "goal", "raceTexts", Icon::ChequeredFlag, 130);
    goal->At(Anchor::Bottom, 110, 32);
    // Goes into raceTexts after the heading's label, so the order in which the two are built fixes
    // their order there.
    goal.text->Into(ui.raceTexts);
    AddWayOn(footer, "keepRacingButton", "KEEP_RACING", Tone::Green, manager);
}

void BuildWon(Widget& content, TimeRaceManager& manager, UI_TimeRacePanel& ui) {
    const auto [header, footer] = AddState(content, "objectsToShowOnWonRace", ui.objectsToShowOnWonRace);
    header.AddLabel("wonRacePositionText", "", Kit::Outlined(32))
        .Dock(Anchor::Top)
        .Sized(kContentWidth, 44)
        .Into(ui.wonRacePositionText);
    Widget& prize = header.AddWidget("prize").At(Anchor::Bottom, 0, 32).Row(8);
    Kit::Animate(Kit::AddIcon(prize, "cash", Icon::CashPile, 58), Kit::Motion::Wiggle);
    prize.AddLabel("rewardText", "", Kit::Coloured(42, Tone::Yellow)).Into(ui.rewardText);

    // There are two ways to take the prize: this button claims it at once, the other multiplies it
    // after a video. Their widths and the row's spacing fill the footer exactly: 170 + 10 + 250 =
    // 430.
    const auto claim = Kit::AddButton(footer, "claimRaceRewardButton", {.caption = "CLAIM", .size = {170, 80}});
    Localize(*claim.caption, "CLAIM");
    claim->OnClick(manager, &TimeRaceManager::OnRewardClaimed);
    const auto multiplied = AddVideoButton(footer, "rvClaimReward", {250, 80}, "TimeRace_Multiply_Reward", manager,
                                           &TimeRaceManager::OnRewardMultiplied);
    multiplied->Into(ui.rvClaimReward);
    multiplied.caption->Named("rvClaimRewardText").Into(ui.rvClaimRewardText);
}

// Both texts are fixed by their keys, so the panel receives only the state's widget and has no
// label to fill in.
void BuildLost(Widget& content, TimeRaceManager& manager, UI_TimeRacePanel& ui) {
    const auto [header, footer] = AddState(content, "objectsToShowOnLostRace", ui.objectsToShowOnLostRace);
    Localize(header.AddLabel("lostText", "", Kit::Coloured(40, Tone::Red)).Dock(Anchor::Top).Sized(kContentWidth, 54),
             "RACE_OVER");
    Localize(header.AddLabel("comfortText", "", Kit::Plain(24)).At(Anchor::Bottom, 0, 30).Sized(kContentWidth, 36),
             "RACE_OVER_HINT");
    AddWayOn(footer, "leaveRaceButton", "CONTINUE", Tone::Blue, manager);
}

}  // namespace

void BuildProposalPage(TimeRaceManager& manager) {
    UI_TimeRacePanel& ui = *manager.timeRaceUI;
    const auto page = AddPage(manager, "proposalPanel", "closeProposalButton", 650);
    page->Into(ui.proposalPanel);
    ui.proposalPanelScaleAnimation = page.window->Object().Add<ScaleTweener>();
    ui.proposalPanelScaleAnimation->animations = {{Vec3(0), Vec3(1), 0.3f, kSpring}};

    Widget& content = *page.content;
    // The pieces are stacked by hand from the top: the podium down to 230, the grid from 236 to
    // 300, the text from 308 to 388. A change in one height means moving what lies below it.
    BuildPodium(content, ui);
    BuildStartingGrid(content, manager.progressTrackerSprites);
    content.AddLabel("proposalText", "", Kit::Paragraph(28))
        .Dock(Anchor::Top, 0, -308)
        .Sized(400, 80)
        .Into(ui.proposalText);
    AddTimer(content, ui).At(Anchor::Bottom, 8, 130);

    // The free and the paid button share this size and the same place at the bottom, so one stands
    // in for the other. Both lead to OnStartRaceClicked, the paid one by way of its video.
    const Vec2 size{300, 88};
    const auto free =
        Kit::AddButton(content, "startRaceButton", {.caption = "START", .icon = Icon::Play, .size = size});
    free->Dock(Anchor::Bottom).Into(ui.startRaceButton).OnClick(manager, &TimeRaceManager::OnStartRaceClicked);
    const auto paid = AddVideoButton(content, "rvStartRace", size, "TimeRace_Entry_Reward", manager,
                                     &TimeRaceManager::OnStartRaceClicked);
    paid->Dock(Anchor::Bottom).Into(ui.rvStartRace);
    for (const auto& caption : {free.caption, paid.caption}) Localize(*caption, "START");
}

void BuildMainPage(TimeRaceManager& manager) {
    UI_TimeRacePanel& ui = *manager.timeRaceUI;
    const auto page = AddPage(manager, "mainPanel", "closeRaceButton", 676);
    page->Into(ui.mainPanel);
    // Taken while the window is still where the layout put it. The tween starts 1000 below this
    // point and ends on it, so the page slides up into its own place.
    const Vec3 rest(page.window->AnchoredPosition(), 0);
    ui.mainPanelAnimation = page.window->Object().Add<PositionTweener>();
    ui.mainPanelAnimation->animations = {{rest - Vec3(0, 1000, 0), rest, 0.35f, kSpring}};

    // Five lanes fit; more scroll.
    Picture& road =
        AddRoad(*page.content, {kContentWidth, 5 * kLaneHeight + 6}, 52).Dock(Anchor::Top, 0, -kHeaderHeight);
    // The inset of 3 at top and bottom uses up the 6 added to the road's height, which leaves 5 *
    // 74 = 370 for the lanes. The scrolling content, not the scroll view, is stored as
    // playersContainer, so lanes added to it line up in its column.
    road.AddWidget<ScrollView>("lanes")
        .Fill(3)
        .Clipped(11)
        .Content()
        .Named("playersContainer")
        .Column(0, Anchor::Top)
        .Into(ui.playersContainer);
    // The function itself is stored and no lane is built here; calling it with a parent makes a
    // new lane there.
    ui.playerTemplate = BuildLane;
    BuildOngoing(*page.content, manager, ui);
    BuildWon(*page.content, manager, ui);
    BuildLost(*page.content, manager, ui);
}

}  // namespace Scenes::TimeRace
