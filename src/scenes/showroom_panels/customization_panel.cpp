/*
 * Builds the part picker inside a tray: a menu of three kinds of part, and a hidden panel with a
 * back button and a scrolling row of tiles for each kind. BuildCustomizationPanel adds a
 * CustomizationUIController to the controller's own object and passes it down, so that the
 * builders can store their buttons, rows and texts in it. The tiles are counted from the
 * controller's part lists, so these must be filled before the call; a part added afterwards gets
 * no tile from this code.
 */
#include "art/cars/part_catalog.hpp"
#include "engine/ui/widgets.hpp"
#include "game/showroom/customization/customization_button.hpp"
#include "game/showroom/customization/customization_controller.hpp"
#include "game/showroom/customization/customization_ui_controller.hpp"
#include "scenes/showroom_panels/panels.hpp"

namespace Scenes::ShowroomPanels {
namespace {

constexpr Vec2 kTileSize{112, 142};

/// The strip along a tile's foot that says what the part costs.
Widget& AddPriceStrip(Widget& tile, std::string name, Tone tone, Icon icon, std::string textName, Ref<Label>& text) {
    // The strip is 112 - 12 = 100 wide, which leaves 6 free on either side of the tile.
    Widget& strip = tile.AddWidget(std::move(name)).Dock(Anchor::Bottom, 0, 10).Sized(kTileSize.x - 12, 34);
    Kit::AddCapsule(strip, "capsule", SpriteOf(Plate::Pill, tone));
    Widget& row = Kit::AddFittedRow(strip, "row", 6, 3);
    Kit::AddIcon(row, "icon", icon, 26);
    row.AddLabel(std::move(textName), "", Kit::Outlined(20, tone)).Into(text);
    return strip;
}

// Makes one tile and points the fields of its CustomizationButton at the tile's own widgets. The
// three price strips are docked at the same spot, so they are alternatives and would cover each
// other if shown together. Which part the tile stands for is left to the caller.
CustomizationButton& AddPartButton(Widget& row, std::string name, Tone tone) {
    const auto tile = Kit::AddTile(row, std::move(name), {.tone = tone, .caption = "", .size = kTileSize});
    auto& part = tile->Object().Add<CustomizationButton>();
    tile->Into(part.button);
    // The bottom inset of 44 is the price strip's height of 34 plus its offset of 10, so the icon
    // ends where the strip begins.
    tile.icon->Named("iconPlacement").Fill(8, 44, 8, 8).Into(part.iconPlacement);
    tile.caption->Named("selectedText").Into(part.selectedText);
    // The frame stays active and shows its state by colour alone: clear by default, green when
    // selected, purple when rewarded. If it were inactive, none of these colours would be seen.
    tile.selected->SetActive(true);
    part.frameImage = tile.selected->Named("frameImage").Object().Get<Picture>();
    part.defaultColor = kWhite.WithAlpha(0);
    part.selectedColor = Palette::Of(Tone::Green).light;
    part.RewardedColor = Palette::Of(Tone::Purple).base;

    AddPriceStrip(*tile, "buyContainer", Tone::Yellow, Icon::Cash, "costText", part.costText).Into(part.buyContainer);
    AddPriceStrip(*tile, "rewardedContainer", Tone::Purple, Icon::Video, "rewardCountText", part.rewardCountText)
        .Into(part.rewardedContainer);
    AddPriceStrip(*tile, "ticketContainer", Tone::Purple, Icon::Ticket, "ticketCountText", part.ticketCountText)
        .Into(part.ticketContainer);
    Kit::AddIcon(*tile, "checkImage", Icon::Tick, 34).At(Anchor::TopRight, -17, -16).Into(part.checkImage);
    return part;
}

Widget& AddRow(Widget& panel, std::string name, Ref<SceneObject>& field) {
    // The scroll view goes into the field, but its content is returned, because the tiles must sit
    // in the part that scrolls. The left inset of 78 leaves room for the back button.
    auto& view = panel.AddWidget<ScrollView>(std::move(name)).Horizontal().Fill(78, 8, 5, 4).Into(field);
    return view.Content().Arranged({.flow = Flow::Row, .spacing = Vec2(12), .padding = Vec4(8), .align = Anchor::Left});
}

// Tops the list up to `count`, so a count of zero or a list that is already full adds nothing. The
// tiles of a row share one name and get no index; only their place in `buttons` tells them apart.
void AddPartsForSale(Widget& row, const char* name, std::size_t count, CustomizationUIController::Row& buttons) {
    while (buttons.size() < count) buttons.push_back(AddPartButton(row, name, Tone::Sky));
}

void AddGifts(Widget& row, const CustomizationController& controller, CustomizationUIController& panel) {
    // The gifts are the tail of spoilerList. With 9 spoilers of which 6 are for sale, indices 6, 7
    // and 8 become gifts; if all are for sale, the loop adds none.
    for (int index = CarParts().spoilersForSale; index < std::ssize(controller.spoilerList); ++index) {
        CustomizationButton& gift = AddPartButton(row, "giftButtons", Tone::Yellow);
        gift.itemType = CustomizationType::Spoiler;
        gift.buttonState = CustomizationButtonState::Purchased;
        // This index counts through the whole spoilerList, not just the gifts, so it can be given
        // to GetSpoilerByIndex as it is.
        gift.giftItemIndex = index;
        gift.iconPlacement->SetSprite(controller.GetSpoilerByIndex(index).icon);
        Kit::AddIcon(*gift.button, "gift", Icon::Gift, 30).At(Anchor::TopLeft, 18, -17);
        panel.giftButtons.push_back(gift);
    }
}

void BuildRows(Widget& tray, const CustomizationController& controller, CustomizationUIController& panel) {
    Widget& rows = tray.AddWidget("customizationPanel").Hidden().Into(panel.customizationPanel);
    Kit::AddRoundButton(rows, "backButton", Icon::ArrowLeft)->At(Anchor::Left, 42, 2).Into(panel.backButton);

    AddPartsForSale(AddRow(rows, "rimScrollRect", panel.rimScrollRect), "rimButtonList", controller.rimList.size(),
                    panel.rimButtonList);
    // The gifts come first, so that one that has just been won is in view.
    Widget& spoilers = AddRow(rows, "spoilerScrollRect", panel.spoilerScrollRect);
    AddGifts(spoilers, controller, panel);
    // The gifts were stored in giftButtons, so although they stand in front in the row, place 0 of
    // spoilerButtonList is still the first spoiler for sale.
    AddPartsForSale(spoilers, "spoilerButtonList", CarParts().spoilersForSale, panel.spoilerButtonList);
    AddPartsForSale(AddRow(rows, "windowScrollRect", panel.windowScrollRect), "windowButtonList",
                    controller.windowList.size(), panel.windowButtonList);
}

void BuildKinds(Widget& tray, CustomizationUIController& panel) {
    Widget& row = tray.AddWidget("selectionButtonPanel").At(0, 2).Row(14).Into(panel.selectionButtonPanel);
    const auto add = [&row](std::string name, Icon icon, const char* captionKey, Ref<Button>& field) {
        // As tall as a part tile, so the kinds and the rows take up the same height in the tray.
        // The key doubles as the first caption until Localize takes over.
        const auto tile = Kit::AddTile(row, std::move(name), {Tone::Blue, icon, captionKey, {152, kTileSize.y}});
        tile->Into(field).greysWhenDisabled = true;
        Localize(*tile.caption, captionKey);
    };
    add("selectRimButton", Icon::Rim, "RIMS", panel.selectRimButton);
    add("selectSpoilerButton", Icon::Spoiler, "SPOILERS", panel.selectSpoilerButton);
    add("selectWindowButton", Icon::Window, "WINDOWS", panel.selectWindowButton);
}

}  // namespace

void BuildCustomizationPanel(Widget& tray, CustomizationController& controller) {
    auto& panel = controller.Object().Add<CustomizationUIController>();
    controller.customizationUiController = panel;
    BuildKinds(tray, panel);
    BuildRows(tray, controller, panel);
}

}  // namespace Scenes::ShowroomPanels
