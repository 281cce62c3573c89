/*
 * Draws one sheet with the theme's icons and another with four sample screens assembled from the
 * kit's controls. Each `Build` function fills a page with fixed texts and puts controls into
 * states that would otherwise need a player, such as held, locked or switched off. The family at
 * the end wraps these functions into cells, and the sheet supplies the stage and the frames that
 * they run for.
 */
#include "art/kit/kit.hpp"
#include "gallery/gallery.hpp"

namespace Gallery {
namespace {

using namespace Art;

void AddSprite(Sheet& sheet, const std::string& label, const Sprite& sprite) {
    // The sprite is held by reference, which suffices because `Sheet::Add` takes its picture
    // before it returns.
    sheet.Add(label, [&](SceneObject& stage) {
        // The ground goes in before the sprite, which has to show on top of it.
        Canvas& canvas = AddCanvas(stage, "canvas");
        canvas.AddPicture("ground", Palette::Of(Tone::Sky).dark).FillScreen();
        canvas.AddPicture("sprite", sprite).FillScreen().FillY(40, 40).KeepingAspect();
    });
}

// A main menu with its controls docked to the edges of the page, so that it also shows how the
// anchors and offsets work together. Offsets point inwards: a control at the right edge has a
// negative x, one at the top a negative y.
void BuildMenu(Widget& page) {
    Kit::AddRoundButton(page, "settings", Icon::Gear)->Dock(Anchor::TopLeft, 14, -14);
    const Kit::SignParts money = Kit::AddCounter(page, "money", "moneyText", Icon::Cash);
    money->Dock(Anchor::TopRight, -14, -18);
    money.text->SetText("8.2K");
    Kit::AddCounter(page, "tickets", "ticketText", Icon::Ticket, 110)->Dock(Anchor::TopRight, -14, -74);
    Kit::AddBadge(page, "level", "LEVEL 7", {.tone = Tone::Blue, .height = 48})->At(Anchor::Top, -20, -42);

    Widget& left = page.AddWidget("left").Dock(Anchor::Left, 16, 130).Column(22);
    // The dot is switched on for this button alone, so that both looks stand in one column.
    Kit::AddMenuButton(left, "missions", Icon::Missions, "MISSIONS").dot->SetActive(true);
    Kit::AddMenuButton(left, "gifts", Icon::Gift, "FREE", Tone::Purple);
    // A longer German word tests how a caption fits the same button.
    Kit::AddMenuButton(left, "gloves", Icon::Glove, "HANDSCHUHE");
    Widget& right = page.AddWidget("right").Dock(Anchor::Right, -16, 130).Column(22);
    Kit::AddMenuButton(right, "showroom", Icon::Garage, "SHOWROOM", Tone::Green);
    Kit::AddMenuButton(right, "race", Icon::ChequeredFlag, "12:05", Tone::Orange);
    // Without a caption, to show the button with its icon alone.
    Kit::AddMenuButton(right, "build", Icon::Hammer);

    Kit::AddBubble(page, "bubble", "Keep this car for your showroom!", {280, 100})->At(0, 210);
    Kit::AddArrow(page, "arrow").At(-80, 60);
    Joystick& stick = Kit::AddJoystick(page, "joystick");
    // Press and drag are called directly to picture the stick in use. The drag ends 30 to the side
    // and 20 up or down from the press, and no release follows, so the stick stays deflected.
    stick.OnPress({330, 530});
    stick.OnDrag({360, 550}, true);
    Kit::AddSwipeHint(page, "hint", "hand", "SWIPE TO STEER")->At(0, -110);
    Widget& choice = page.AddWidget("choice").At(Anchor::Bottom, 0, 190).Row(20);
    Kit::AddButton(
        choice, "sell",
        {.tone = Tone::Yellow, .caption = "SELL", .size = {220, 104}, .detail = "12.4K", .detailIcon = Icon::Cash});
    Kit::AddButton(choice, "keep", {.caption = "KEEP", .icon = Icon::Garage, .size = {220, 104}});
    Kit::AddToast(page, "toast", "Mia overtook you in the race!", Icon::ChequeredFlag)->At(Anchor::Bottom, 0, 70);
}

// A settings panel whose rows carry a control in their `trailing` slot: two toggles in opposite
// states and a claim button.
void BuildSettings(Widget& page) {
    const Kit::PanelParts panel = Kit::AddPanel(page, "settings", {.title = "SETTINGS", .size = {460, 620}});
    Widget& list = panel.content->Column(12);
    Kit::AddToggle(*Kit::AddRow(list, "sound", {.icon = Icon::Sound, .title = "Sound"}).trailing, "on", "off");
    const Kit::ToggleParts music =
        Kit::AddToggle(*Kit::AddRow(list, "music", {.icon = Icon::Music, .title = "Music"}).trailing, "on", "off");
    // The two faces of a toggle are separate objects, so the off state means hiding one as well as
    // showing the other.
    music.on->SetActive(false);
    music.off->SetActive(true);
    const Kit::RowParts mission = Kit::AddRow(
        list, "mission", {.tone = Tone::Cream, .icon = Icon::Key, .title = "Open three chests", .detail = "2 / 3"});
    Kit::AddButton(*mission.trailing, "claim", {.caption = "CLAIM", .size = {110, 56}});
    list.AddLabel("text", "Your progress is kept on this device, so you can play anywhere.", Kit::Paragraph())
        .Sized(380, 90);
    Kit::AddButton(list, "privacy",
                   {.tone = Tone::Blue, .caption = "DATENSCHUTZ", .icon = Icon::Shield, .size = {260, 72}});
}

// A reward screen, built from back to front: the backdrop comes first and the chest after its
// rays.
void BuildPrize(Widget& page) {
    Kit::AddBackdrop(page, Tone::Purple);
    Kit::AddRibbon(page, "title", "GREAT JOB!", Tone::Red)->At(Anchor::Top, 0, -80);
    // Rays and chest share the centre (0, 220). At 420 against 170, the rays reach (420 - 170) / 2
    // = 125 beyond the chest on each side.
    Kit::AddRays(page, "rays", 420, Palette::Of(Tone::Yellow).light).At(0, 220);
    Kit::AddIcon(page, "chest", Icon::ChestOpen, 170).At(0, 220);
    Kit::AddSeal(page, "seal", "x3", Tone::Red, 84)->At(100, 280);
    page.AddLabel("amount", "+$1,250", Kit::Coloured(60, Tone::Yellow)).At(0, 90);

    Widget& tiles = page.AddWidget("tiles").At(0, -50).Row(14);
    // The four tiles show one state each: done, selected with a dot, locked, and plain without a
    // caption.
    Kit::AddTile(tiles, "a", {.icon = Icon::Cash, .caption = "500", .size = {112, 128}}).done->SetActive(true);
    const Kit::TileParts ready =
        Kit::AddTile(tiles, "b", {.tone = Tone::Yellow, .icon = Icon::Ticket, .caption = "2", .size = {112, 128}});
    ready.selected->SetActive(true);
    ready.dot->SetActive(true);
    Kit::AddTile(tiles, "c", {.icon = Icon::CashPile, .caption = "2.5K", .size = {112, 128}}).locked->SetActive(true);
    Kit::AddTile(tiles, "d", {.tone = Tone::Blue, .icon = Icon::Rim, .size = {112, 128}});
    Kit::AddBadge(page, "timer", "05:59:12", {.icon = Icon::Clock, .height = 40})->At(0, -160);
    Kit::AddOfferButton(page, "offer", {.caption = "GET X3", .size = {300, 92}})->At(0, -270);
    Kit::AddTextButton(page, "decline", "No thanks")->At(0, -360);
}

// A page of variants instead of a believable screen: tones, button states, bars, meters and the
// sprites that have no sheet of their own.
void BuildStock(Widget& page) {
    Widget& list = page.Column(16);
    Widget& buttons = list.AddWidget("buttons").Grid(3, 10);
    // Casts the index to a tone, so the surface tones must be numbered from 0 without holes.
    for (int i = 0; i < kSurfaceToneCount; ++i) {
        Kit::AddButton(buttons, "button", {.tone = static_cast<Tone>(i), .caption = "PLAY", .size = {160, 62}});
    }
    Widget& states = list.AddWidget("states").Row(10);
    // Pressed and not released, so the button stays in its held look for the picture.
    Kit::AddButton(states, "held", {.caption = "HELD", .size = {160, 62}})->OnPress({});
    Kit::AddButton(states, "off", {.caption = "OFF", .icon = Icon::Coin, .size = {160, 62}})->SetInteractable(false);
    const Kit::OfferParts ticket = Kit::AddOfferButton(states, "ticket", {.caption = "USE", .size = {160, 62}});
    // An offer button carries both icons; the video icon must be hidden before the ticket takes
    // its place, or both would show.
    ticket.videoIcon->SetActive(false);
    ticket.ticketIcon->SetActive(true);

    // The second value tests a nearly empty bar: 0.03 of 440 is about 13, less than the bar's
    // height of 36. The text is set separately and does not follow the value.
    for (const auto& [tone, value] : {std::pair(Tone::Green, 0.7f), {Tone::Yellow, 0.03f}}) {
        const Kit::BarParts bar = Kit::AddBar(list, "bar", {tone, {440, 36}});
        bar->SetValue(value);
        bar.text->SetText("7 / 10");
    }
    Widget& meters = list.AddWidget("meters").Row(20);
    // Meters are filled through the `fill` picture itself, as a share from 0 to 1.
    Kit::AddMeter(meters, "meter", "fill", {Tone::Blue, {300, 22}}).fill->fillAmount = 0.5f;
    const Kit::MeterParts ring = Kit::AddRingMeter(meters, "ring", "fill");
    ring.fill->fillAmount = 0.65f;
    ring.text->SetText("3");

    Widget& cars = list.AddWidget("cars").Row(4);
    // Takes the first seven tones by number, one car plate for each.
    for (int i = 0; i < 7; ++i) Kit::AddIcon(cars, "car", SpriteOf(Plate::Car, static_cast<Tone>(i)), 66);
    Widget& flags = list.AddWidget("flags").Grid(9, 6);
    for (const NamedSprite& flag : FlagSprites()) flags.AddPicture(flag.name, flag.sprite);
    Widget& decor = list.AddWidget("decor").Row(8);
    for (const Decor piece : {Decor::Pointer, Decor::Dot, Decor::Sparkle, Decor::Glow, Decor::Shine, Decor::Shadow}) {
        decor.AddPicture("piece", SpriteOf(piece));
    }
}

const Family kInterface("interface", "The theme's icons, and sample screens made from the kit", [] {
    Sheet icons("icons", {.columns = 12, .cellWidth = 130, .cellHeight = 130});
    for (const auto& [name, sprite] : IconSprites()) AddSprite(icons, name, sprite);
    icons.Save();

    // The cell's size is also the screen's size during the build, so the samples are laid out for
    // an upright screen of 540 by 960.
    Sheet kit("kit", {.columns = 4, .cellWidth = 540, .cellHeight = 960});
    // Pairs each label with its function, so another sample needs one entry here and nothing in
    // the loop.
    const std::pair<const char*, void (*)(Widget&)> samples[] = {
        {"menu", BuildMenu}, {"panel", BuildSettings}, {"prize", BuildPrize}, {"stock", BuildStock}};
    for (const auto& [label, build] : samples) {
        // Copies the function pointer under its own name, since not every compiler lets a lambda
        // capture a structured binding directly. The 1.6 s amount to 96 + 1 = 97 frames, which
        // gives the kit's animations time to play before the picture.
        kit.Add(label, [build = build](SceneObject& stage) { build(*Kit::AddScreen(stage, "sample").page); },
                {.sky = true, .seconds = 1.6f});
    }
    kit.Save();
});

}  // namespace
}  // namespace Gallery
