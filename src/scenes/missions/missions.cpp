/*
 * Loads the daily missions from JSON and builds the panel that shows them. The data fills a
 * DailyMissionManager with three lists of candidates and the terms of the special reward, while
 * DailyMissionUI receives the widgets: three mission rows, one special row, a timer and an
 * introductory panel. Both kinds of row start from the same frame and differ in what is put into
 * its action area. At the end the manager, its UI and the hub are linked to one another.
 */
#include "scenes/missions/missions.hpp"

#include "art/kit/kit.hpp"
#include "engine/storage/data_node.hpp"
#include "game/core/economy/money_formatter.hpp"
#include "game/core/localization/localization_ui_text.hpp"
#include "game/ui/missions/daily_mission_manager.hpp"
#include "game/ui/missions/daily_mission_ui.hpp"
#include "game/ui/ui_manager.hpp"
#include "scenes/main_menu/announcement.hpp"

namespace Scenes {
namespace {

constexpr Vec2 kRowSize{436, 116};
constexpr Vec2 kRowButtonSize{112, 56};

// Turns one JSON row into a mission. Problems are reported through the node of the field at fault,
// so that the message can point at the place in the data.
DailyMissionItem ReadMission(const DataNode& row) {
    const auto type = DailyMissionTypeNamed(row.Get<std::string>("kind"));
    // The next use of `type` dereferences it, which relies on Fail not returning.
    if (!type) row["kind"].Fail("not a kind of mission");
    DailyMissionItem mission;
    mission.missionType = *type;
    mission.missionID = row.Get<int>("id");
    mission.missionCount = row.Get<float>("count");
    mission.missionReward = row.Get<float>("reward");
    mission.localizationKey = row.Get<std::string>("text");
    // The note is optional and falls back to an empty text; the other fields are read without a
    // fallback.
    mission.missionDescription = row.Get<std::string>("note", "");
    // A count of 0 or less is rejected, so a mission always has something left to do when it
    // starts.
    if (mission.missionCount <= 0) row["count"].Fail("must be above 0");
    return mission;
}

// An empty slot is refused here, while loading, so the manager's three lists have at least one
// mission each.
std::vector<DailyMissionItem> ReadSlot(const DataNode& slot) {
    if (slot.Rows().empty()) slot.Fail("needs a mission");
    return slot.ReadRows(ReadMission);
}

// Several types share a picture, for instance the three upgrade missions. The switch has no
// default case, which lets a compiler warn when a new type is not handled; the return after it
// covers a value that matches no case.
Icon IconOf(DailyMissionType type) {
    using enum DailyMissionType;
    // clang-format off
    switch (type) {
    case SellCar:                  return Icon::PriceTag;
    case CollectCash:              return Icon::CashPile;
    case CompleteLevel:            return Icon::ChequeredFlag;
    case BuyRim:                   return Icon::Rim;
    case BuySpoiler:               return Icon::Spoiler;
    case BuyWindow:                return Icon::Window;
    case BuyAnyCustomization:      return Icon::Wrench;
    case PlayBonusLevel:           return Icon::Star;
    case KeepCar:                  return Icon::Car;
    case WinDragRace:              return Icon::Trophy;
    case PassPaintGate:            return Icon::Paint;
    case PassWheelCoatingGate:     return Icon::SteeringWheel;
    case UpgradeAny:
    case UpgradeStartValue:
    case UpgradeSellingMultiplier: return Icon::Upgrade;
    case GoToShowroom:
    case ShowroomValue:            return Icon::Garage;
    case UseSegway:
    case GetMaxAcceleration:       return Icon::Bolt;
    case ChangeGlove:              return Icon::Glove;
    case PlayForMinutes:           return Icon::Clock;
    case GetMaxPace:               return Icon::Gauge;
    case GetCarWithWorth:          return Icon::Gem;
    case UnlockShowroomSlot:       return Icon::Unlocked;
    }
    // clang-format on
    return Icon::Missions;
}

/// What the mission rows and the special reward's row have in common.
struct RowFrame {
    Ref<Picture> icon;
    Ref<Label> header;
    Kit::MeterParts meter;
    Ref<Label> reward;
    Ref<Widget> action;  ///< Room for a button, under the reward.
};

RowFrame AddRowFrame(Widget& list, std::string name, Tone tone, const char* fillName) {
    Picture& card = Kit::AddCard(list, std::move(name), kRowSize, tone);
    RowFrame row;
    row.icon = Kit::AddIcon(card, "missionIcon", Icon::Missions, 68).Dock(Anchor::Left, 10, 3);
    row.header = card.AddLabel("missionHeader", "", Kit::Paragraph(23));
    // Across the 436-unit card, the header ends at 86 + 220 = 306 and the side column starts at
    // 436 - 12 - 112 = 312. Widening either by more than 6 units makes them meet.
    row.header->Dock(Anchor::TopLeft, 86, -9).Sized(220, 56).Aligned(TextAlign::Left);
    row.meter = Kit::AddMeter(card, "progress", fillName, {.size = {218, 30}});
    row.meter->Dock(Anchor::BottomLeft, 86, 17);

    Widget& side = card.AddWidget("side").Dock(Anchor::Right, -12, 0).Sized(kRowButtonSize.x, kRowSize.y);
    Widget& prize = Kit::AddFittedRow(side.AddWidget("prize").Dock(Anchor::Top, 0, -8).Sized(112, 36), "row", 0, 3);
    Kit::AddIcon(prize, "cash", Icon::Cash, 32);
    row.reward = prize.AddLabel("rewardAmountText", "", Kit::Coloured(24, Tone::Yellow));
    row.action = side.AddWidget("action").Dock(Anchor::Bottom, 0, 14).Sized(kRowButtonSize.x, kRowButtonSize.y);
    return row;
}

// Shared by the mission rows and the special row, so a claim looks and moves the same in both. The
// name differs because the callers' buttons are told apart by it.
Button& AddClaimButton(Widget& parent, std::string name) {
    const auto claim = Kit::AddButton(parent, std::move(name), {.caption = "CLAIM", .size = kRowButtonSize});
    Localize(*claim.caption, "CLAIM");
    return Kit::Animate(*claim, Kit::Motion::Pulse);
}

DailyMissionItemView& AddMissionRow(Widget& list, std::string name) {
    const RowFrame row = AddRowFrame(list, std::move(name), Tone::Sky, "progressFillImage");
    // The view is a component of the action area's object, not of the card, although it also
    // refers to the icon, header and meter outside that area.
    auto& view = row.action->Object().Add<DailyMissionItemView>();
    view.missionIcon = row.icon;
    // The game's view gets its pictures through this function, which keeps the choice of icons in
    // this layer. It captures nothing and so can outlive this call.
    view.iconOf = [](DailyMissionType type) { return SpriteOf(IconOf(type)); };
    view.missionHeader = row.header;
    view.rewardAmountText = row.reward;
    view.progressFillImage = row.meter.fill;
    row.meter.text->Named("missionProgress").Into(view.missionProgress);

    view.claimRewardButton = AddClaimButton(*row.action, "claimRewardButton");
    // The claim button, the skip button and the tick are all children of the same small action
    // area. They are stored in separate fields of the view so that it can handle them
    // individually.
    const auto skip =
        Kit::AddOfferButton(*row.action, "skipMissionButton", {.caption = "SKIP", .size = kRowButtonSize});
    skip->Into(view.skipMissionButton);
    Localize(*skip.caption, "MISSION_SKIP");
    Kit::AddIcon(*row.action, "checkIcon", Icon::Tick, 56).Into(view.checkIcon);
    return view;
}

// This row has no DailyMissionItemView: its meter, texts, button and lock go straight into
// DailyMissionUI. Names given by the shared frame are replaced with ones of its own.
void AddSpecialRow(Widget& list, DailyMissionUI& ui, float reward) {
    const RowFrame row = AddRowFrame(list, "specialReward", Tone::Cream, "specialMissionProgressImage");
    Kit::Animate(*row.icon, Kit::Motion::Wiggle).SetSprite(SpriteOf(Icon::ChestClosed));
    Localize(row.header->Named("specialHeader"), "MISSION_SPECIAL");
    // The amount is written once, while building, so the reward must have been read from the data
    // before this call.
    row.reward->Named("specialRewardText").SetText(MoneyFormatter::Format(reward));
    ui.specialMissionProgressImage = row.meter.fill;
    row.meter.text->Named("specialMissionProgressText").Into(ui.specialMissionProgressText);
    ui.claimSpecialRewardButton = AddClaimButton(*row.action, "claimSpecialRewardButton");
    Kit::AddIcon(*row.action, "secretMissionImage", Icon::Lock, 52).Into(ui.secretMissionImage);
}

void BuildPanel(SceneObject& parent, DailyMissionUI& ui, float specialReward) {
    const auto panel = Kit::AddPanel(parent, "dailyMissionPanel", {.size = {490, 642}});
    panel->Into(ui.dailyMissionPanel);
    panel.window->At(0, -30);  // Clear of the counters, which the rewards fly to.
    ui.closeButton = panel.close;
    Localize(*panel.title, "DAILY_MISSIONS");

    Widget& list = panel.content->Column(8);
    Widget& timer = Kit::AddFittedRow(list.AddWidget("timer").Sized(kRowSize.x, 40), "row", 4, 10);
    Localize(timer.AddLabel("caption", "", Kit::Plain(23)), "MISSIONS_REFRESH_IN");
    // The text is just a starting value; the label behind it is stored as `refreshTimer` for the
    // UI to update.
    Kit::AddBadge(timer, "badge", "24:00:00", {.icon = Icon::Clock}).text->Named("refreshTimer").Into(ui.refreshTimer);
    // The rows appear in the order in which they are added to the column, with the special reward
    // last.
    ui.runnerItemView = AddMissionRow(list, "runnerItemView");
    ui.metaItemView = AddMissionRow(list, "metaItemView");
    ui.hardItemView = AddMissionRow(list, "hardItemView");
    AddSpecialRow(list, ui, specialReward);
}

}  // namespace

void BuildMissions(GameManager& hub, const MainMenu& menu) {
    SceneObject& object = hub.Object().AddChild("Missions");
    auto& missions = object.Add<DailyMissionManager>();
    const DataNode data = DataNode::Load("missions.json");
    // The three keys match the three rows of the panel: one list of candidates for each row.
    missions.runnerMissionList = ReadSlot(data["runner"]);
    missions.metaMissionList = ReadSlot(data["meta"]);
    missions.hardMissionList = ReadSlot(data["hard"]);
    missions.missionCompletedNeedForSecretReward = data["special"].Get<int>("claims");
    missions.specialMissionReward = data["special"].Get<float>("reward");

    auto& ui = object.Add<DailyMissionUI>();
    ui.missionButtonNotificationDot = menu.missionsDot->Object();
    // Comes after the data is loaded, because the special reward's amount is passed in and printed
    // at once.
    BuildPanel(object, ui, missions.specialMissionReward);
    const Announcement onboarding =
        AddAnnouncement(object, "dailyMissionOnboardingPanel", "goSeeButton",
                        {Tone::Orange, Icon::Missions, "DAILY_MISSIONS", "MISSIONS_PITCH", "MISSIONS_GO_SEE"});
    ui.dailyMissionOnboardingPanel = onboarding.panel;
    ui.goSeeButton = onboarding.button;

    hub.dailyMissionManager = missions;
    // The assignment runs from right to left: the manager gets its UI first, then UIManager gets
    // the same one.
    hub.uiManager->dailyMissionUIManager = missions.dailyMissionUIManager = ui;
}

}  // namespace Scenes
