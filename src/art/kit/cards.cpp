/*
 * Builds the surfaces that other widgets stand on. A tile starts from a bare button and a row from
 * `AddCard`; both hang their children on that root and return references to the ones the game
 * changes later. Children are added from back to front, so the order of the calls is also the
 * order of drawing. A caption, icon or detail that isn't given is skipped, which leaves its
 * reference empty and its room to the rest.
 */
#include "art/kit/cards.hpp"

#include "art/kit/buttons.hpp"
#include "art/kit/ornaments.hpp"
#include "art/kit/text_styles.hpp"

namespace Art::Kit {
namespace {

/// What stands on a card is this far above its middle, because of the lip.
constexpr float kLift = 2;

/// Dark on the pale tones, and outlined white on the others.
TextStyle StyleOn(Tone tone, float size) {
    const bool pale = tone == Tone::White || tone == Tone::Cream || tone == Tone::Sky;
    return pale ? Plain(size) : Outlined(size, tone);
}

}  // namespace

Picture& AddCard(Widget& parent, std::string name, Vec2 size, Tone tone) {
    Picture& card = parent.AddPicture(std::move(name), SpriteOf(Plate::Card, tone));
    SizeSliced(card, size);
    return card;
}

Picture& AddWell(Widget& parent, std::string name, Vec2 size) {
    const Color shade = Palette::Of(Tone::Blue).dark.WithAlpha(0.16f);
    return parent.AddPicture(std::move(name), SpriteOf(Decor::Rounded)).Sized(size.x, size.y).Tinted(shade);
}

TileParts AddTile(Widget& parent, std::string name, const TileLook& look) {
    // A captioned tile of 120 by 132 has a side of 120, so the caption takes 31.2 and the icon is
    // left 100 by 78.8.
    const float side = std::min(look.size.x, look.size.y);
    const float captionHeight = look.caption ? side * 0.26f : 0;
    TileParts tile;
    tile.root = AddBareButton(parent, std::move(name), SpriteOf(Plate::Card, look.tone), look.size);
    tile->greysWhenDisabled = false;
    tile->AddPicture("glow", SpriteOf(Decor::Glow)).Fill(3, 7 + captionHeight / 2, 3, 3).Tinted(kWhite.WithAlpha(0.7f));
    tile.icon = AddIcon(*tile, "icon", look.icon).Fill(10, 12 + captionHeight, 10, 10);
    if (look.caption) {
        tile.caption = tile->AddLabel("caption", *look.caption, Outlined(side * 0.21f, look.tone));
        tile.caption->Dock(Anchor::Bottom, 0, 11).Tall(captionHeight).FillX(7, 7);
    }

    // Comes after the icon and the caption so that the veil covers them, and before the other
    // marks so that they stay bright.
    tile.done =
        tile->AddPicture("done", SpriteOf(Decor::Rounded)).Fill(1).Hidden().Tinted(Palette::Ink().WithAlpha(0.45f));
    // Half the caption's height lifts the tick from the tile's middle to about the icon's.
    AddIcon(*tile.done, "tick", Icon::Tick, side * 0.56f).At(0, captionHeight / 2);
    tile.selected =
        tile->AddPicture("selected", SpriteOf(Decor::Frame)).Fill(-5).Hidden().Tinted(Palette::Of(Tone::Green).base);
    tile.locked = AddIcon(*tile, "locked", Icon::Lock, 36).At(Anchor::TopLeft, 12, -12).Hidden();
    tile.dot = AddDot(*tile, "dot").Hidden();
    return tile;
}

RowParts AddRow(Widget& parent, std::string name, const RowLook& look) {
    const float iconSize = std::min(look.size.y - 24, 64.0f);
    const float left = look.icon ? iconSize + 22 : 18;
    // Leaves a gap of 10 before the trailing room, which ends 12 from the edge. A row 400 wide
    // with a 60 icon keeps 400 - 82 - 132 = 186 for text.
    const float right = look.trailingWidth + 22;
    RowParts row;
    row.root = AddCard(parent, std::move(name), look.size, look.tone);
    if (look.icon) row.icon = AddIcon(*row, "icon", look.icon, iconSize).Dock(Anchor::Left, 12, kLift);

    const auto addLine = [&](const char* lineName, const std::string& text, float size, float y) -> Label& {
        Label& line = row->AddLabel(lineName, text, StyleOn(look.tone, size)).At(0, kLift + y);
        return line.Tall(size * 1.3f).FillX(left, right).Aligned(TextAlign::Left);
    };
    // With a detail the title spans about 0 to 32 above the middle and the detail 1 to 25 below
    // it, so the lines don't touch.
    row.title = addLine("title", look.title, look.detail ? 24 : 27, look.detail ? 14 : 0);
    if (look.detail) row.detail = addLine("detail", *look.detail, 19, -15);
    row.trailing = row->AddWidget("trailing").Dock(Anchor::Right, -12, 0).Wide(look.trailingWidth).FillY(2 * kLift, 0);
    return row;
}

}  // namespace Art::Kit
