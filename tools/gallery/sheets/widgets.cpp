/*
 * Draws the engine's user interface in two sheets: text, controls and labels in the world on the
 * first, loaded documents on the second. AddTexts and AddControls both start from AddPage and
 * stack their samples down its column, so the order of the calls is the order on the picture.
 * AddInWorld has no page and places its samples in the scene, with a camera of its own.
 */
#include "engine/ui/widgets.hpp"

#include "art/theme/sprites.hpp"
#include "engine/ui/document.hpp"
#include "gallery/gallery.hpp"

namespace Gallery {
namespace {

using Art::Decor;
using Art::Plate;
using Art::SpriteOf;
using Art::Tone;

// Shared by nearly all the labels, so a change here shows in almost every sample. Labels that need
// another size override it and keep the outline and the shadow.
const TextStyle kOutlined{.size = 34, .outline = 0.12f, .outlineColor = Color::Hex(0x1b2250), .shadow = 0.06f};

// The backdrop is added before the page, so that it lies behind it. The page keeps 20 clear at the
// edges and spaces its children by 16.
Widget& AddPage(SceneObject& stage) {
    Canvas& canvas = AddCanvas(stage, "canvas");
    canvas.AddPicture("backdrop", Color::Hex(0x5b9be8)).FillScreen();
    return canvas.AddWidget("page").Fill(20).Column(16, Anchor::Top);
}

void AddTexts(SceneObject& stage) {
    Widget& page = AddPage(stage);
    page.AddLabel("huge", "$12.4K", kOutlined).FontSized(150);
    page.AddLabel("kerned", "AVATAR Today ×2 ÷3 -5%", kOutlined);
    page.AddLabel("tagged", "Sell for <color=yellow>x2</color> price", kOutlined);
    page.AddLabel("foreign", "Größe Ñandú İş Привет ★ jig", kOutlined);
    page.AddLabel("emoji", "Win 💰 🏆 ❤️ 🇫🇷 👍🏽", kOutlined);
    // Sets plain and outlined text side by side at three small sizes, where an outline most easily
    // swallows the letters.
    for (const float size : {12.0f, 16.0f, 22.0f}) {
        page.AddLabel("small", "Small plain text, 0123456789", {.size = size, .color = Color::Hex(0x1b2250)});
        page.AddLabel("small", "Small outlined text, 0123456789", kOutlined).FontSized(size);
    }
    // Returns the label, not the box, so that the caller can go on to set wrapping and alignment.
    // The box is drawn faintly to show where the text ought to stay.
    const auto addBoxed = [&page](float height) -> Label& {
        Picture& box = page.AddPicture("box", kBlack.WithAlpha(0.2f)).Sized(420, height);
        return box.AddLabel("text", "Keep the car to raise the value of your whole garage", kOutlined).Fill();
    };
    // The same sentence in three boxes: 40 high without wrapping, 50 high with it, and 110 high
    // with wrapping from the top left.
    addBoxed(40);
    addBoxed(50).Wrapped();
    addBoxed(110).Wrapped().Aligned(TextAlign::Left, VerticalAlign::Top);
    // The alpha belongs to the label's group, so letters, outline and shadow fade together.
    page.AddLabel("faded", "Half faded", kOutlined).Rotated(5).Group().alpha = 0.5f;
}

void AddControls(SceneObject& stage) {
    Widget& page = AddPage(stage);
    Widget& buttons = page.AddWidget("buttons").Row(12);
    // The same button twice, enabled and then disabled, to compare the two looks.
    for (const bool interactable : {true, false}) {
        Button& button = buttons.AddButton("button", SpriteOf(Plate::Button, Tone::Green)).Sized(230, 90);
        button.AddLabel("caption", "UPGRADE", kOutlined).Fill(16, 20, 16, 8);
        button.SetInteractable(interactable);
    }

    // Six fill directions, the mask and the clip make eight cells, two full rows of four.
    Widget& fills = page.AddWidget("fills").Grid(4, 10);
    for (const FillDirection direction :
         {FillDirection::Right, FillDirection::Left, FillDirection::Up, FillDirection::Down, FillDirection::Clockwise,
          FillDirection::Anticlockwise}) {
        fills.AddPicture("fill", SpriteOf(Plate::RoundButton, Tone::Yellow)).Sized(100).Filled(direction, 0.65f);
    }
    // The circle's shape cuts its red child, whose uneven inset leaves part of the circle
    // uncovered.
    fills.AddPicture("mask", SpriteOf(Decor::Circle))
        .Sized(100)
        .Masking()
        .AddPicture("inside", Color::Hex(0xff4b4b))
        .Fill(0, 0, 0, 40);
    fills.AddPicture("clip", Color::Hex(0x1b2250)).Sized(100).Clipped(24).AddLabel("inside", "CLIPPED", kOutlined);

    auto& slider = page.AddWidget<Slider>("slider").Sized(440, 36);
    slider.SetSprite(SpriteOf(Decor::Track));
    slider.AddFill(SpriteOf(Plate::Fill, Tone::Green), 5);
    slider.AddHandle(SpriteOf(Plate::RoundButton, Tone::Yellow)).Sized(56);
    // The value is set once the fill and the handle exist, since both show it.
    slider.SetValue(0.6f);

    page.AddWidget<TextField>("field").Clipped(10).SetText("Typed text");

    auto& list = page.AddWidget<ScrollView>("list").Sized(440, 300);
    list.Content().Column(8, Anchor::Top);
    for (int row = 1; row <= 9; ++row) {
        Picture& card = list.Content().AddPicture("row", SpriteOf(Plate::Card, Tone::Purple)).Tall(80).FillX();
        card.AddLabel("text", "Row " + std::to_string(row), kOutlined).Dock(Anchor::Left, 24, 0);
    }
    // Nine rows of 80 with gaps of 8 make 784, more than the view's 300, so there is room to
    // scroll. An offset of 130 hides row 1 and cuts through row 2, which spans 88 to 168, so the
    // clipping at the top edge shows.
    list.SetOffset(130);
}

void AddInWorld(SceneObject& stage) {
    TextStyle style = kOutlined;
    // Text in the world is measured in the scene's units, where the 34 of the page style would be
    // enormous.
    style.size = 1;
    AddWorldLabel(stage, "flat", "+$1.5K", style, {0, 2, 0});
    // The camera stands off to the side, so the flat label is seen at a slant while this one turns
    // towards it.
    AddWorldLabel(stage, "facing", "Facing", style, {0, 3.5f, 0}).facesCamera = true;
    Canvas& sign = AddWorldCanvas(stage, "sign", {300, 120}, 3);
    sign.AddPicture("plate", SpriteOf(Plate::Button, Tone::Purple)).Fill().AddLabel("text", "UNLOCK 💰", kOutlined);
}

const Family kWidgets("widgets", "The engine's text, controls and documents", [] {
    Sheet sheet("widgets", {.columns = 3, .cellWidth = 540, .cellHeight = 960});
    sheet.Add("text", AddTexts);
    sheet.Add("controls", AddControls);
    sheet.Add("in the world", AddInWorld, {.fieldOfView = 60, .eye = Vec3(4, 3, -6), .lookAt = {0, 1.5f, 0}});
    sheet.Save();

    Sheet documents("documents", {.columns = 3, .cellWidth = 540, .cellHeight = 960});
    // Each document gets a canvas of its own, named after it.
    const auto load = [](SceneObject& stage, const std::string& name) {
        Document::Load(AddCanvas(stage, name), "TavrinDummyAds/" + name);
    };
    for (const char* name : {"InterstitialAd", "RewardedAd"}) {
        documents.Add(name, [&](SceneObject& stage) { load(stage, name); });
    }
    // Two documents share this cell, on two canvases over the same stage.
    documents.Add("BannerAd and AdLoadPrompt", [&](SceneObject& stage) {
        load(stage, "BannerAd");
        load(stage, "AdLoadPrompt");
    });
    documents.Save();
});

}  // namespace
}  // namespace Gallery
