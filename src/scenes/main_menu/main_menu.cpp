/*
 * Builds the counters and the main menu as two screens under the hub, and stores their widgets in
 * UIManager fields through `Into` or a reference. BuildCounters has to run before BuildMainMenu,
 * because the level label takes its reference to the money counters from `ui.moneyCanvas`.
 * BuildMainMenu also returns the columns, the upgrade strip and the notification dots, which lets
 * other builders add to the menu without searching for them.
 */
#include "scenes/main_menu/main_menu.hpp"

#include <algorithm>

#include "art/kit/kit.hpp"
#include "engine/core/time.hpp"
#include "game/core/localization/localization_ui_text.hpp"
#include "game/ui/ui_manager.hpp"

namespace Scenes {
namespace {

// The key goes in twice: once as the button's first caption, then to Localize, which ties the
// label to that key. The parts are returned whole, as callers need the button and sometimes its
// dot.
Kit::MenuButtonParts AddEntry(Widget& column, std::string name, Icon icon, const char* captionKey, Tone tone) {
    const auto button = Kit::AddMenuButton(column, std::move(name), icon, captionKey, tone);
    Localize(*button.caption, captionKey);
    return button;
}

/// The level number stands below the counters, and glides up into their row while they are away.
class GiveWayToCounters : public Component {
public:
    static constexpr float kTopRow = -44, kSecondRow = -104;
    Ref<Widget> label;
    Ref<WidgetGroup> counters;

    void OnFrame() override {
        constexpr float kUnitsPerSecond = 400;
        // Heights are negative because they count down from the top anchor. With the label at -104
        // and the counters' alpha at 0, the gap is -44 + 104 = 60, a climb that takes 60 / 400 =
        // 0.15 seconds.
        const float gap = (counters->alpha > 0 ? kSecondRow : kTopRow) - label->AnchoredPosition().y;
        const float step = kUnitsPerSecond * Time::Delta();
        // Clamping to one frame's step stops the label from overshooting: at 0.02 seconds a frame
        // it moves 8 units, and a last gap of 4 is closed exactly. After that the gap is 0 and the
        // position is left alone.
        if (gap != 0) label->SetAnchoredY(label->AnchoredPosition().y + std::clamp(gap, -step, step));
    }
};

void BuildLevelLabel(Widget& page, UIManager& ui) {
    const auto badge = Kit::AddBadge(page, "levelTextBG", "", {.tone = Tone::Blue, .height = 44});
    badge->At(Anchor::Top, 0, GiveWayToCounters::kSecondRow).Into(ui.levelTextBG);
    auto& giveWay = badge->Object().Add<GiveWayToCounters>();
    giveWay.label = *badge;
    // OnFrame reads this widget's alpha without checking the reference, so `moneyCanvas` must
    // already be filled here.
    giveWay.counters = ui.moneyCanvas;
    badge.text->Named("levelText").Into(ui.levelText);
}

void BuildSteeringHint(Widget& page, UIManager& ui) {
    const auto hint = Kit::AddSwipeHint(page, "tutorialHandCanvasGroup", "tutorialHand", "SWIPE_TO_STEER");
    hint->At(Anchor::Centre, 0, 250).Scaled(0.8f).Into(ui.tutorialHandCanvasGroup);
    hint.hand->Into(ui.tutorialHand).SetAnchoredX(-25);
    Localize(*hint.caption, "SWIPE_TO_STEER");
}

}  // namespace

void BuildCounters(GameManager& hub) {
    UIManager& ui = *hub.uiManager;
    Widget& page = *Kit::AddScreen(hub.Object(), "counters", Kit::Depth::Counters).page;
    // The x offsets are counted from the right edge and fit the widths with 8 units between
    // neighbours: -12 - 152 - 8 = -172 for net worth, then -172 - 148 - 8 = -328 for tickets.
    // Changing one width means moving the counters to its left.
    const auto add = [](Widget& group, const std::string& name, Icon icon, float width, float x, Ref<Label>& text) {
        const auto counter = Kit::AddCounter(group, name + "Counter", name + "Text", icon, width);
        counter->Dock(Anchor::TopRight, x, -20);
        text = counter.text;
    };
    Widget& money = page.AddWidget("moneyCanvas").Into(ui.moneyCanvas);
    add(money, "money", Icon::Cash, 152, -12, ui.moneyText);
    add(money, "ticket", Icon::Ticket, 102, -328, ui.ticketText);
    add(page.AddWidget("networthCanvas").Into(ui.networthCanvas), "networth", Icon::Garage, 148, -172, ui.networthText);
    ui.videoSprite = SpriteOf(Icon::Video);
    ui.adTicketSprite = SpriteOf(Icon::Ticket);
}

MainMenu BuildMainMenu(GameManager& hub) {
    UIManager& ui = *hub.uiManager;
    Widget& page = *Kit::AddScreen(hub.Object(), "mainMenu", Kit::Depth::Hud).page;
    BuildLevelLabel(page, ui);
    BuildSteeringHint(page, ui);

    Widget& content = page.AddWidget("mainMenuContent").Into(ui.mainMenuContent);
    Kit::AddRoundButton(content, "settingsButton", Icon::Gear)->At(Anchor::TopLeft, 46, -44).Into(ui.settingsButton);
    Kit::AddRoundButton(content, "privacyButton", Icon::Shield)->At(Anchor::TopLeft, 46, -112).Into(ui.privacyButton);

    MainMenu menu;
    menu.page = page;
    content.AddWidget("leftColumn").Dock(Anchor::TopLeft, 14, -170).Column(22).Into(menu.leftColumn);
    content.AddWidget("rightColumn").Dock(Anchor::TopRight, -14, -170).Column(22).Into(menu.rightColumn);
    const auto missions = AddEntry(*menu.leftColumn, "dailyMissionsButton", Icon::Missions, "MISSIONS", Tone::Blue);
    missions->Into(ui.dailyMissionsButton);
    // The dot is handed back in `menu` rather than stored in UIManager, as the missions are built
    // later and connect it themselves.
    menu.missionsDot = missions.dot->Named("missionButtonNotificationDot");
    const auto freeReward = AddEntry(*menu.leftColumn, "freeRewardButton", Icon::Gift, "FREE", Tone::Purple);
    freeReward->Into(ui.freeRewardButton);
    menu.freeRewardDot = freeReward.dot->Named("freeRewardNotificationDot");
    AddEntry(*menu.leftColumn, "gloveSkinButton", Icon::Glove, "GLOVES", Tone::Blue)->Into(ui.gloveSkinButton);
    AddEntry(*menu.rightColumn, "showroomButton", Icon::Garage, "SHOWROOM", Tone::Green)->Into(ui.showroomButton);

    // One widget goes into two places: UIManager's field and the returned struct, where the
    // upgrades can find it.
    page.AddWidget("upgradeCanvas")
        .Dock(Anchor::Bottom, 0, 10)
        .Sized(520, 170)
        .Into(ui.upgradeCanvas)
        .Into(menu.upgrades);
    return menu;
}

}  // namespace Scenes
