/*
 * Builds the leaderboard screen: one hidden board for each division, all in the same area, and the
 * arrows and offer buttons that the boards share. BuildLeaderboard puts the manager on the hidden
 * screen, links it with the economy manager, which must exist already, and fills in its settings.
 * It then makes a board and a division-change panel for each entry of kDivisions. BuildCell makes
 * the rows: each board holds it as its row template and also gets one separate row from it.
 */
#include "scenes/leaderboard/leaderboard.hpp"

#include "art/kit/kit.hpp"
#include "game/core/economy/economy_manager.hpp"
#include "game/core/localization/localization_ui_text.hpp"
#include "game/core/sound/sound_manager.hpp"
#include "game/meta/leaderboard/leaderboard_manager.hpp"
#include "game/meta/leaderboard/ui_division_change.hpp"
#include "sdk/services/utility/animation_manager.hpp"
#include "sdk/services/utility/easing.hpp"

namespace Scenes {
namespace {

// What sets one division apart on screen: the localisation key of its name, its emblem, and the
// tone of its board, its name and its rays. Boards and pips are made by looping over the table of
// these, so a new entry gets both.
struct Division {
    const char* nameKey;
    Icon emblem;
    Tone tone;
};

/// From the lowest up.
constexpr Division kDivisions[] = {
    {"DIVISION_ROOKIE", Icon::SteeringWheel, Tone::Green}, {"DIVISION_BRONZE", Icon::MedalBronze, Tone::Orange},
    {"DIVISION_SILVER", Icon::MedalSilver, Tone::Grey},    {"DIVISION_GOLD", Icon::MedalGold, Tone::Yellow},
    {"DIVISION_DIAMOND", Icon::Gem, Tone::Purple},
};

// A board is 488 wide and its well is inset by 14 on each side, which leaves 460, so a row of 440
// has 10 to spare on either side.
constexpr Vec2 kRowSize{440, 60};
constexpr float kBoardWidth = 488;
/// From the page's top edge.
constexpr float kBoardTop = 96;
constexpr float kHeaderHeight = 92;

// A row carries the parts for every rank at once, because a recycled row may show one player now
// and another after scrolling. The function itself is stored as rankingTemplate, so its signature
// must go on fitting that field.
Widget& BuildCell(Widget& parent) {
    Picture& card = Kit::AddCard(parent, "ranking", kRowSize);
    auto& cell = card.Object().Add<LeaderboardRanking>();
    Picture& highlight = Kit::AddCard(card, "highlight", kRowSize, Tone::Yellow).Into(cell.highlight);
    // The car takes the same place as the flag below, 116 from the left, so the two overlap if
    // both are shown.
    Kit::AddIcon(highlight, "car", Icon::Car, 46).At(Anchor::Left, 116, 1);

    card.AddLabel("rankingText", "", Kit::Outlined(25)).At(Anchor::Left, 48, 1).Sized(70, 40).Into(cell.rankingText);
    card.AddPicture("flag").At(Anchor::Left, 116, 1).Sized(44, 33).Into(cell.flag);
    card.AddLabel("rankingName", "", Kit::Plain(25, TextAlign::Left))
        .Dock(Anchor::Left, 150, 1)
        .Sized(120, 40)
        .Into(cell.rankingName);
    Widget& score = card.AddWidget("score").Dock(Anchor::Right, -12, 1).Sized(138, 38);
    Kit::AddCapsule(score, "background", SpriteOf(Decor::Track));
    Kit::AddIcon(score, "scoreIcon", Icon::Garage, 42).At(Anchor::Left, 10).Into(cell.scoreIcon);
    score.AddLabel("scoreText", "", Kit::Outlined(23)).Fill(34, 2, 10, 2).Into(cell.scoreText);

    // Configure refers to these elements by name in rankingSettings, so a name changed here must
    // change there too. All three lie in the same corner, which has room for one.
    for (const auto& [name, icon] :
         {std::pair("crown", Icon::Crown), {"silver", Icon::MedalSilver}, {"bronze", Icon::MedalBronze}}) {
        Kit::AddIcon(card, name, icon, 32).At(Anchor::TopLeft, 12, -12).Rotated(18).Into(cell.rankRelatedElements);
    }
    return card;
}

void Configure(LeaderboardSettings& settings) {
    settings.generator =
        std::make_unique<LeaderboardGeneratorCurve>(LeaderboardGeneratorCurve::Load("leaderboard.json"));
    for (const auto& [name, sprite] : FlagSprites()) settings.flags.push_back({name, sprite});
    settings.scoreIcon = SpriteOf(Icon::Garage);
    settings.defaultRankingColor = kWhite;
    // Each entry gives a rank, its colour and the names of the elements from BuildCell that go
    // with it. Ranks from 4 on have no entry.
    settings.rankingSettings = {{1, Palette::Of(Tone::Yellow).base, {"crown"}},
                                {2, Palette::Of(Tone::Sky).base, {"silver"}},
                                {3, Palette::Of(Tone::Orange).light, {"bronze"}}};
}

// Builds the panel that announces a division. It hangs from the screen and not from the division's
// board, so hiding the board doesn't hide the panel.
UIDivisionChange& BuildDivisionChange(Widget& screen, const Division& division) {
    const auto panel = Kit::AddPanel(screen, "changedLeaderboardAnimation", {.size = {440, 500}, .closeButton = ""});
    Localize(*panel.title, "NEW_DIVISION");
    Widget& stage = panel.content->AddWidget("stage").Dock(Anchor::Top).Sized(380, 230);
    Kit::AddRays(stage, "rays", 340, Palette::Of(division.tone).base);
    Kit::Animate(Kit::AddIcon(stage, "emblem", division.emblem, 180), Kit::Motion::Pulse);
    Label& name = panel.content->AddLabel("divisionName", "", Kit::Coloured(50, division.tone));
    Localize(name.At(Anchor::Bottom, 0, 132).Sized(360, 64), division.nameKey);

    auto& change = panel->Hidden().Object().Add<UIDivisionChange>();
    const auto button = Kit::AddButton(*panel.content, "validate", {.caption = "CONTINUE", .size = {280, 84}});
    button->Dock(Anchor::Bottom).Into(change.validate);
    Localize(*button.caption, "CONTINUE");
    return change;
}

void BuildHeader(Widget& card, const Division& division) {
    Widget& header = card.AddWidget("header").Dock(Anchor::Top).Sized(320, kHeaderHeight);
    Widget& title = Kit::AddFittedRow(header, "title", 0, 10).At(0, 8);
    Kit::AddIcon(title, "emblem", division.emblem, 58);
    Localize(title.AddLabel("divisionName", "", Kit::Outlined(38, division.tone)), division.nameKey);

    // Where this division stands among the five.
    Widget& pips = header.AddWidget("pips").At(Anchor::Bottom, 0, 13).Row(8);
    for (const Division& each : kDivisions) {
        // This compares addresses, not contents, so division must refer to an element of
        // kDivisions itself; with a copy, no pip would be white. On the gold board the fourth of
        // the five pips is.
        const Color color = &each == &division ? kWhite : Palette::Of(division.tone).outline.WithAlpha(0.45f);
        pips.AddPicture("pip", SpriteOf(Decor::Circle)).Sized(11).Tinted(color);
    }
}

Leaderboard& BuildBoard(Widget& area, const Division& division) {
    Picture& card = Kit::AddCard(area, "leaderboards", {kBoardWidth, 400}, division.tone).FillY().Hidden();
    BuildHeader(card, division);
    auto& board = card.Object().Add<Leaderboard>();

    Picture& well = card.AddPicture("well", SpriteOf(Decor::Rounded)).Fill(14, 18, 14, kHeaderHeight);
    well.Tinted(Palette::Of(division.tone).outline.WithAlpha(0.6f));
    well.AddWidget<ScrollView>("scrollRect").Fill().Clipped(14).Into(board.scrollRect);
    // Into has just set scrollRect in the line above, and the lines from here on dereference it,
    // so they must stay after it.
    board.scrollRect->Content().Named("rankingsParent").Into(board.rankingsParent);
    board.scrollList = board.scrollRect->Object().Add<RecyclingList>();
    board.scrollList->scrollView = board.scrollRect;
    // The list spaces its rows by the height that BuildCell gives them, so the two must stay equal
    // or rows would overlap or leave gaps.
    board.scrollList->rowHeight = kRowSize.y;
    board.rankingTemplate = BuildCell;
    // This row is a child of the card and not of the scroll view, so it is neither clipped by the
    // view nor carried along with the scrolling rows.
    board.inFrontRanking = BuildCell(card).Named("inFrontRanking").Object().Get<LeaderboardRanking>();
    board.scaleRankingAmount = 1.14f;

    board.openAnimation = card.Object().Add<Tavrin::AnimationManager>();
    board.openAnimation->startNormalisedTime = 1;
    // Grows the board from 0.8 of its size to full size. BackOut runs from 0 to 1 but passes 1 on
    // the way, so the board swells a little before it settles: a value of 1.1 gives a scale of
    // 1.02. At time 1 the scale is exactly 1.
    board.openAnimation->animationType = std::make_shared<Tavrin::PoseAnimation>(
        0.3f, [](SceneObject& root, float time) { root.SetLocalScale(0.8f + 0.2f * Tavrin::Easing::BackOut(time)); });
    // The hub is looked up when the event fires, not while the board is being built.
    board.onMoveRankUpOver.Connect(board, [] { Hub().soundManager->Play_Evolve(); });
    return board;
}

// These buttons belong to the page, so one set serves all the boards. The arrows call the
// leaderboard manager, while the offer and its refusal are handed to the economy manager.
void BuildButtons(Widget& page, LeaderboardManager& manager, EconomyManager& economy) {
    // Centres the arrows on the boards' header, measured down from the top of the page: -96 - 92 /
    // 2 = -142.
    const float arrowY = -kBoardTop - kHeaderHeight / 2;
    Kit::AddRoundButton(page, "previousLeaderboardButton", Icon::ArrowLeft)
        ->At(Anchor::Top, -198, arrowY)
        .OnClick(manager, &LeaderboardManager::PreviousLeaderboard);
    Kit::AddRoundButton(page, "nextLeaderboardButton", Icon::ArrowRight)
        ->At(Anchor::Top, 198, arrowY)
        .OnClick(manager, &LeaderboardManager::NextLeaderboard);

    const auto boost = Kit::AddOfferButton(page, "boostScoreButton", {.caption = "BOOST_SCORE", .size = {350, 88}});
    boost->At(Anchor::Bottom, 0, 118).Into(economy.boostScoreButton);
    Localize(*boost.caption, "BOOST_SCORE");
    const auto decline = Kit::AddTextButton(page, "noThanksButton", "NO_THANKS");
    decline->At(Anchor::Bottom, 0, 40).Into(economy.noThanksButton);
    Localize(*decline.caption, "NO_THANKS");
}

}  // namespace

void BuildLeaderboard(GameManager& hub) {
    const auto screen = Kit::AddScreen(hub.Object(), "leaderboardManager", Kit::Depth::Sheet);
    Kit::AddBackdrop(screen->Hidden());
    auto& manager = screen->Object().Add<LeaderboardManager>();
    EconomyManager& economy = *hub.economyManager;
    economy.leaderboardManager = manager;
    manager.playerScore = economy.garageValueLeaderboard;
    manager.scrollDuration = 1.1f;
    Configure(manager.settings);

    Widget& page = *screen.page;
    const auto ribbon = Kit::AddRibbon(page, "ribbon", "");
    ribbon->At(Anchor::Top, 0, -50);
    Localize(*ribbon.text, "LEADERBOARD");
    // The 176 left free at the bottom keeps the boards clear of the offer button, whose top edge
    // is at 118 + 88 / 2 = 162.
    Widget& area = page.AddWidget("boards").Fill(0, 176, 0, kBoardTop);
    BuildButtons(page, manager, economy);
    // The manager's list follows kDivisions, so index 0 is the lowest division. Every board is
    // built hidden, which leaves it to the manager to show one.
    for (const Division& division : kDivisions) {
        Leaderboard& board = BuildBoard(area, division);
        board.changedLeaderboardAnimation = BuildDivisionChange(*screen, division);
        manager.leaderboards.emplace_back(board);
    }
}

}  // namespace Scenes
