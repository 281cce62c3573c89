/*
 * Builds the daily reward panel and ties it to its controller. BuildFreeRewards puts the
 * controller on a new child of the hub, gives it its sprites and the menu's notification dot, then
 * fills a hidden panel with a grid of tiles above a footer. Amounts, times and states are not
 * decided here: the widgets that show them are bound with Into to fields of the controller or of a
 * tile's item.
 */
#include "scenes/free_rewards/free_rewards.hpp"

#include "art/kit/kit.hpp"
#include "game/core/localization/localization_ui_text.hpp"
#include "game/ui/free_rewards/daily_reward_controller.hpp"

namespace Scenes {
namespace {

constexpr int kTileCount = 4;
constexpr Vec2 kTileSize{208, 168};

// Builds one tile and the item component on it, whose fields are bound to the tile's widgets. The
// last tile, index 3 of 4, is yellow where the others are blue. The badge counts from 1, so index
// 0 shows 1.
DailyRewardItem& AddTile(Widget& grid, int index) {
    Picture& card =
        Kit::AddCard(grid, "dailyRewardItems", kTileSize, index == kTileCount - 1 ? Tone::Yellow : Tone::Blue);
    auto& item = card.Object().Add<DailyRewardItem>();
    Widget& window = card.AddWidget("window").Fill(4, 9, 4, 4).Clipped(14);
    Kit::AddRays(window, "particle", 270, kWhite.WithAlpha(0.55f)).At(0, 18).Into(item.particle);
    Kit::AddIcon(card, "itemIcon", Icon::CashPile, 92).At(0, 30).Into(item.itemIcon);
    card.AddLabel("itemCount", "", Kit::Outlined(34)).At(0, -36).Sized(180, 40).Into(item.itemCount);
    Kit::AddBadge(card, "place", std::to_string(index + 1), {.height = 34})->At(Anchor::TopLeft, 24, -22);

    const Color veil = Palette::Ink().WithAlpha(0.5f);
    Picture& claimed = card.AddPicture("alreadyClaimedObject", SpriteOf(Decor::Rounded)).Fill(1).Tinted(veil);
    // The tick is a child of the veil, so one switch of alreadyClaimedObject shows or hides both.
    Kit::AddIcon(claimed.Into(item.alreadyClaimedObject), "tick", Icon::Tick, 96).At(0, 14);
    Kit::AddDot(card, "notificationDot").Into(item.notificationDot);

    const auto get = Kit::AddButton(card, "getButton", {.caption = "GET", .size = {150, 54}});
    Kit::Animate(*get, Kit::Motion::Pulse).At(Anchor::Bottom, 0, -3).Into(item.getButton);
    Localize(*get.caption, "GET");
    return item;
}

// The footer holds two alternatives in one place: countdownObject, with the clock and the offer to
// claim early, and readyText. Neither is hidden here, so it is up to the controller which of them
// shows.
void AddCountdown(Widget& content, DailyRewardController& rewards) {
    Widget& footer = content.AddWidget("footer").Dock(Anchor::Bottom).Sized(430, 134);
    Widget& countdown = footer.AddWidget("countdownObject").Into(rewards.countdownObject);
    Widget& line = Kit::AddFittedRow(countdown.AddWidget("timer").Dock(Anchor::Top).Sized(430, 42), "row", 4, 10);
    Localize(line.AddLabel("caption", "", Kit::Plain(24)), "NEXT_GIFT_IN");
    const auto clock = Kit::AddBadge(line, "badge", "00:00:00", {.icon = Icon::Clock, .height = 38});
    // The badge's own text serves as the clock; the zeros stand there until the controller writes
    // a time.
    clock.text->Named("countdownText").Into(rewards.countdownText);

    const auto early =
        Kit::AddOfferButton(countdown, "claimWithRewardButton", {.caption = "GET NOW", .size = {310, 80}});
    early->Dock(Anchor::Bottom).Into(rewards.claimWithRewardButton);
    early.videoIcon->Named("purchaseTypeIcon").Into(rewards.purchaseTypeIcon);
    Localize(*early.caption, "GET_NOW");

    Label& ready = footer.AddLabel("readyText", "", Kit::Coloured(36, Tone::Yellow)).Sized(410, 90);
    Localize(ready.Into(rewards.readyText), "GIFT_READY");
}

}  // namespace

void BuildFreeRewards(GameManager& hub, const MainMenu& menu) {
    SceneObject& object = hub.Object().AddChild("FreeRewards");
    auto& rewards = object.Add<DailyRewardController>();
    hub.dailyRewardController = rewards;
    rewards.moneyIcon = SpriteOf(Icon::CashPile);
    rewards.skipItIcon = rewards.ticketSprite = SpriteOf(Icon::Ticket);
    rewards.rewardSprite = SpriteOf(Icon::Video);
    // The dot belongs to the main menu and is dereferenced here, so the menu must be built before
    // this panel.
    rewards.freeRewardNotificationDot = menu.freeRewardDot->Object();

    const auto panel = Kit::AddPanel(object, "freeRewardPanel", {.size = {490, 642}, .ribbon = Tone::Purple});
    panel->Hidden().Into(rewards.freeRewardPanel);
    panel.window->At(0, -20);  // Clear of the counters, which the rewards fly to.
    panel.close->OnClick(rewards, &DailyRewardController::HideFreeRewardPanel);
    Localize(*panel.title, "FREE_REWARDS");

    Widget& grid = panel.content->AddWidget("track").Dock(Anchor::Top);
    // Four tiles in two columns make two rows: 2 * 208 + 14 = 430 wide, the same as the footer,
    // and 2 * 168 + 30 = 366 high.
    grid.SetArrangement({.flow = Flow::Grid, .spacing = {14, 30}, .columns = 2});
    for (int index = 0; index < kTileCount; ++index) {
        DailyRewardItem& item = AddTile(grid, index);
        // Item and controller refer to each other. The controller's list keeps the order of the
        // track, so entry 0 is the tile with badge 1.
        item.dailyRewardController = rewards;
        rewards.dailyRewardItems.emplace_back(item);
    }
    AddCountdown(*panel.content, rewards);
}

}  // namespace Scenes
