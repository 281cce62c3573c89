/*
 * Builds the chest room: a prize preview, a grid of nine chests, and a row for the owned keys or
 * the offer of more. The builders lay out widgets and use `Into` to hand them to
 * `BoxOpeningManager`, or to the `ChestObjectUI` of each chest. The screen starts hidden, and the
 * manager is given to the `UIManager`.
 */
#include "art/cars/car_icons.hpp"
#include "art/cars/part_catalog.hpp"
#include "game/ui/chest_room/box_opening_manager.hpp"
#include "game/ui/chest_room/chest_object_ui.hpp"
#include "scenes/level_end/screens.hpp"

namespace Scenes::LevelEnd {
namespace {

const Vec2 kTileSize{140, 120};
constexpr float kTileGap = 8;
constexpr float kGridY = -90;
constexpr float kKeysY = -334;

void AddPrizePreview(Widget& page, BoxOpeningManager& room) {
    Widget& prize = page.AddWidget("prize").At(0, 212).Sized(150).Into(room.AnimatedUIObjects);
    Kit::AddGlow(prize, "glow", 300, Palette::Of(Tone::Yellow).light);
    Kit::AddRays(prize, "rays", 380, kWhite);
    Kit::AddIcon(prize, "rim", SpriteOf(Plate::Seal, Tone::Yellow), 196);
    Kit::AddIcon(prize, "medallion", SpriteOf(Decor::Circle), 138).Tinted(Palette::Of(Tone::Sky).dark);
    Kit::Animate(Kit::AddIcon(prize, "PriceImage", Icon::CashPile, 132).Into(room.PriceImage), Kit::Motion::Bob);
    const auto tag = Kit::AddBadge(prize, "tag", "", {.tone = Tone::Orange, .icon = Icon::Crown, .height = 36});
    tag->At(0, -84);
    Localize(*tag.text, "BEST_PRIZE");

    Label& amount = prize.AddLabel("MoneyPriceText", "", Kit::Coloured(60, Tone::Yellow))
                        .At(-164, 10)
                        .Rotated(8)
                        .Into(room.MoneyPriceText);
    // The unit is a child of the amount, so it moves and tilts with it.
    Localize(amount.AddLabel("unit", "", Kit::Coloured(26, Tone::Yellow)).At(0, -46).Sized(150, 32),
             "PERCENT_OF_A_CAR");
}

void AddChest(Widget& grid, Vec2 position, BoxOpeningManager& room) {
    Widget& cell = grid.AddWidget("ChestObjects")
                       .At(position.x, position.y)
                       .Sized(kTileSize.x, kTileSize.y)
                       .Into(room.AnimatedUIObjects);
    auto& chest = cell.Object().Add<ChestObjectUI>();
    // Chest and room refer to each other, and the room lists its chests in the order they are
    // built.
    chest.room = room;
    room.ChestObjects.emplace_back(chest);

    Button& tile =
        Kit::AddBareButton(cell, "ChestButton", SpriteOf(Plate::Card, Tone::Blue), kTileSize).Into(chest.ChestButton);
    tile.greysWhenDisabled = false;
    Kit::AddIcon(tile, "BoxImage", Icon::ChestClosed, 104).Into(chest.BoxImage);
    // The shade sets a prize off from the chests while it is held up over them.
    Picture& shade = Kit::AddGlow(cell, "JapanSun", 190, Palette::Ink()).Into(chest.JapanSun);
    Kit::AddGlow(shade, "shade", 170, Palette::Ink());
    Kit::AddIcon(shade, "rays", SpriteOf(Decor::Rays), 160).Tinted(Palette::Of(Tone::Yellow).light);
    Picture& content = Kit::AddIcon(cell, "ContentImage", Icon::CashPile, 92).Into(chest.ContentImage);
    // The amount hangs on the content picture and so goes wherever that goes.
    Label& amount = content.AddLabel("MoneyAmountText", "", Kit::Coloured(30, Tone::Yellow)).At(0, -38).Sized(126, 36);
    Kit::Animate(amount.Into(chest.MoneyAmountText), Kit::Motion::PopIn);
}

void AddKeys(Widget& page, BoxOpeningManager& room) {
    Widget& panel = page.AddWidget("KeysOwnedPanel").At(0, kKeysY).Sized(270, 84).Into(room.KeysOwnedPanel);
    Kit::AddCapsule(panel, "track", SpriteOf(Decor::Track));
    for (int key = 0; key < BoxOpeningManager::kKeysAtOnce; ++key) {
        // The `- 1` centres a row of three: keys 0, 1 and 2 stand at -78, 0 and 78. Another number
        // of keys would need another offset.
        Picture& slot = Kit::AddIcon(panel, "slot", Icon::KeyEmpty, 64).At(78 * static_cast<float>(key - 1), 0);
        // The full key covers the empty one at the same size, so hiding it uncovers the empty
        // slot.
        Kit::AddIcon(slot, "KeysOwned", Icon::Key, 64).Into(room.KeysOwned).Into(room.AnimatedUIObjects);
    }
    const auto more = AddOffer(page, "MoreKeysButton", {.caption = "MORE_KEYS", .size = {330, 88}});
    // The offer stands on the same spot as `KeysOwnedPanel`, so the two would overlap if shown
    // together.
    more->At(0, kKeysY).Into(room.MoreKeysButton);
    AddDecline(page, "NoThanksButton").At(0, kKeysY - 78).Into(room.NoThanksButton);
}

}  // namespace

void BuildChestRoom(SceneObject& root, UIManager& ui, const DataNode& tuning) {
    const auto screen = Kit::AddScreen(root, "boxOpeningManager");
    auto& room = screen->Hidden().Object().Add<BoxOpeningManager>();
    ui.boxOpeningManager = room;
    room.MoneyAmountList = tuning["percentOfAverageCar"].AsList<float>();
    room.MoneyPriceAmount = tuning.Get<float>("jackpotPercent");
    room.MoneySprite = SpriteOf(Icon::CashPile);
    // The prizes are the spoilers from index `spoilersForSale` on. With 8 spoilers and 5 for sale,
    // those are 5, 6 and 7; with all of them for sale, the list stays empty.
    for (int gift = CarParts().spoilersForSale; gift < std::ssize(CarParts().spoilers); ++gift) {
        room.PriceSprites.push_back(Sprite::Of(SpoilerIcon(gift)));
    }

    Widget& page = *screen.page;
    Kit::AddBackdrop(*screen, Tone::Purple);
    AddPrizePreview(page, room);
    AddTitle(page, "title", "CHEST_ROOM", Tone::Red);
    AddKeys(page, room);
    Widget& grid = page.AddWidget("grid").At(0, kGridY);
    for (const float row : {1.0f, 0.0f, -1.0f}) {
        // A tile and its gap make steps of 148 by 128, so the first chest stands at (-148, 128)
        // from the middle of the grid. The chests are added row by row, each from -1 to 1.
        for (const float column : {-1.0f, 0.0f, 1.0f}) AddChest(grid, Vec2(column, row) * (kTileSize + kTileGap), room);
    }
    // An empty widget that only marks a position: the middle of the grid, where the fifth chest
    // stands.
    page.AddWidget("PriceGoPos").At(0, kGridY).Into(room.PriceGoPos);
}

}  // namespace Scenes::LevelEnd
