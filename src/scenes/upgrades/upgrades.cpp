/*
 * Builds the two upgrade cards and the controller that owns them. BuildUpgrades registers the
 * controller with the hub, fills in its prices and gains from upgrades.json, and then has AddCard
 * make each card with its faces and effects. AddCard stores every widget that changes later in the
 * card's UpgradeButton; BuildUpgrades adds what tells the two cards apart, such as type, save key
 * and analytics names. Parts that show only in certain states are built hidden.
 */
#include "scenes/upgrades/upgrades.hpp"

#include "art/kit/kit.hpp"
#include "engine/storage/data_node.hpp"
#include "game/core/localization/localization_ui_text.hpp"
#include "game/ui/upgrades/upgrade_controller.hpp"
#include "scenes/effects/ornaments.hpp"

namespace Scenes {
namespace {

constexpr Vec2 kCardSize{236, 164};
// Shared by the price plate and the green money face, so that the face covers the plate exactly.
constexpr Vec2 kPriceSize{208, 54};

// What differs in the looks of the two cards. `x` is the card's offset from the parent's middle.
struct CardLook {
    const char* name;
    const char* titleKey;
    Icon icon;
    float x;
};

// Copies the tuning into the controller. The selling multiplier has both a start and a gain per
// level, whereas the start value has only a gain, which goes into `initialValueGiven`.
void ReadTuning(UpgradeController& upgrades) {
    const DataNode tuning = DataNode::Load("upgrades.json");
    const DataNode value = tuning["startValue"];
    upgrades.valueUpgradeStartingPrice = value.Get<float>("firstPrice");
    upgrades.valueUpgradePriceIncreaseMultiplier = value.Get<float>("priceGrowth");
    upgrades.initialValueGiven = value.Get<float>("gainPerLevel");
    const DataNode selling = tuning["sellingMultiplier"];
    upgrades.resellerPriceUpgradeStartingPrice = selling.Get<float>("firstPrice");
    upgrades.resellerPriceUpgradeIncreaseMultiplier = selling.Get<float>("priceGrowth");
    upgrades.resellerMultiplierInitialAmount = selling.Get<float>("initial");
    upgrades.resellerMultiplierIncreaseAmount = selling.Get<float>("gainPerLevel");
}

// Lays an icon and an empty label side by side and returns the label, so that the caller can
// either keep it for later changes or localize it on the spot.
Label& AddPaymentFace(Widget& face, Icon icon, std::string textName, Tone tone) {
    Widget& row = Kit::AddFittedRow(face, "row", 14).At(0, 3);
    Kit::AddIcon(row, "icon", icon, 38);
    return row.AddLabel(std::move(textName), "", Kit::Outlined(29, tone));
}

// The three ways to pay lie on top of each other on one plate, and only the money face starts
// visible. Whatever shows one of the others has to hide the money face too, or they overlap.
void AddPaymentFaces(Widget& card, UpgradeButton& button) {
    Picture& price = card.AddPicture("priceTextBG", SpriteOf(Plate::Button, Tone::Purple)).Dock(Anchor::Bottom, 0, 15);
    Kit::SizeSliced(price.Into(button.priceTextBG), kPriceSize);

    Picture& money = price.AddPicture("buttonMoneyIconAndText", SpriteOf(Plate::Button, Tone::Green));
    Kit::SizeSliced(money.Into(button.buttonMoneyIconAndText), kPriceSize);
    button.upgradePriceText = AddPaymentFace(money, Icon::Cash, "upgradePriceText", Tone::Green);

    Widget& video = price.AddWidget("buttonRewardIconAndText").Hidden().Into(button.buttonRewardIconAndText);
    button.rewardGetText = AddPaymentFace(video, Icon::Video, "rewardGetText", Tone::White);

    Widget& ticket = price.AddWidget("buttonTicketIconAndText").Hidden().Into(button.buttonTicketIconAndText);
    // This text never depends on the price or level, so it is localized once here and no field
    // keeps the label.
    Localize(AddPaymentFace(ticket, Icon::Ticket, "useText", Tone::Purple), "USE");
}

void AddSparkles(Widget& card, UpgradeButton& button) {
    // The shine, the sparkles and the flame all hang on this hidden holder, so showing or hiding
    // it switches them together.
    Widget& sparkles = card.AddWidget("sparkleParticleSystem").Hidden().Into(button.sparkleParticleSystem);
    AddSweepingShine(sparkles);
    // The third number is the sparkle's size, not a depth: the first one is 46 units large.
    for (const Vec3& spot : {Vec3(-108, 74, 46), Vec3(112, 30, 36), Vec3(-104, -48, 32), Vec3(98, -70, 42)}) {
        Kit::Animate(sparkles.AddPicture("sparkle", SpriteOf(Decor::Sparkle)).At(spot.x, spot.y).Sized(spot.z),
                     Kit::Motion::Spin);
    }
    Kit::Animate(Kit::AddIcon(sparkles, "flame", Icon::Flame, 52).At(Anchor::TopRight, -8, -6), Kit::Motion::Pulse);
}

UpgradeButton& AddCard(Widget& parent, const CardLook& look) {
    Widget& rays = Kit::AddRays(parent, "buttonParticleSystem", 340, Palette::Of(Tone::Yellow).light);
    // Index 0 puts the rays behind both cards, not just their own. At 340 units wide they reach
    // under the neighbour: those of the card at 128 start at -42, while the card at -128 ends at
    // -10.
    rays.At(look.x, 0).Hidden().Object().SetSiblingIndex(0);

    Button& card = Kit::AddBareButton(parent, look.name, SpriteOf(Plate::Button, Tone::White), kCardSize).At(look.x, 0);
    auto& button = card.Object().Add<UpgradeButton>();
    // The same widget serves as the button to press and as the background whose look can change.
    card.Into(button.upgradeButton).Into(button.buttonBG);
    // Stored only now, because the UpgradeButton that holds the field is created with the card,
    // after the rays.
    rays.Into(button.buttonParticleSystem);

    Picture& header = Kit::AddCapsule(card, "buttonHeaderBG", SpriteOf(Decor::Capsule)).Into(button.buttonHeaderBG);
    header.Dock(Anchor::Top, 0, -11).Sized(208, 30);
    Localize(header.AddLabel("title", "", Kit::Outlined(21)).Fill(12, 0, 12, 0), look.titleKey);

    Picture& amount = card.AddPicture("currentValueBG", SpriteOf(Decor::Rounded)).Into(button.currentValueBG);
    amount.Dock(Anchor::TopRight, -14, -46).Sized(190, 44);
    // The left inset keeps the text clear of the icon, which overlaps the plate. The plate starts
    // 32 units from the card's left edge, so the text starts at 74, and the icon ends at 38 + 29 =
    // 67.
    amount.AddLabel("AmountText", "", Kit::Coloured(32, Tone::Yellow)).Fill(42, 0, 8, 0).Into(button.AmountText);
    Kit::AddIcon(card, "icon", look.icon, 58).At(Anchor::TopLeft, 38, -67);

    const auto level = Kit::AddBadge(card, "levelBadge", "", {.tone = Tone::Navy, .height = 32});
    // Rises 22 units above the card's top edge, and the ticket tutorial's arrows are placed to
    // clear just that much.
    level->At(Anchor::Top, 0, 6);
    level.text->Named("levelText").Into(button.levelText);

    AddPaymentFaces(card, button);
    AddSparkles(card, button);
    return button;
}

}  // namespace

// Needs `menu.upgrades` to exist, and must run before BuildTicketTutorial, which reads the hub's
// `upgradeController` and both of its buttons.
void BuildUpgrades(GameManager& hub, const MainMenu& menu) {
    auto& upgrades = hub.Object().Add<UpgradeController>();
    hub.upgradeController = upgrades;
    ReadTuning(upgrades);
    upgrades.headerDefaultColor = Palette::Of(Tone::Blue).base;
    upgrades.headerHotRVColor = Palette::Of(Tone::Red).dark;
    upgrades.defaultButtonLightBG = SpriteOf(Plate::Button, Tone::White);
    upgrades.defaultButtonDarkBG = SpriteOf(Plate::Button, Tone::Purple);
    upgrades.hotRVButtonBG = SpriteOf(Plate::Button, Tone::Orange);

    // One parent for both cards, so the controller can act on them together.
    Widget& cards = menu.upgrades->AddWidget("buttonCanvasGroup").Into(upgrades.buttonCanvasGroup);

    // With centres at -128 and 128 and a width of 236, the cards leave a gap of 20 units between
    // them.
    UpgradeButton& value = AddCard(cards, {"valueButton", "START_VALUE", Icon::SteeringWheel, -128});
    value.buttonType = UpgradeButtonType::Value;
    value.analyticsString = "ValueUpgradeClicked";
    value.suggestionString = "Value_Upgrade_Reward";
    // The key comes from the controller's own constant, so the card and the controller can't drift
    // apart on where the level is saved.
    value.levelSaveString = UpgradeController::kValueLevelKey;
    upgrades.valueButton = value;

    UpgradeButton& reseller = AddCard(cards, {"resellerButton", "SELLING_PRICE", Icon::PriceTag, 128});
    reseller.buttonType = UpgradeButtonType::Resell;
    reseller.analyticsString = "ResellUpgradeClicked";
    reseller.suggestionString = "Resell_Upgrade_Reward";
    reseller.levelSaveString = UpgradeController::kResellerLevelKey;
    upgrades.resellerButton = reseller;
}

}  // namespace Scenes
