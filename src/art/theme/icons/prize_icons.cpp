/*
 * Builds the prize and money icons by layering shapes from back to front on a canvas of roughly
 * 100 by 100 units. Pieces that recur, such as the dollar sign, banknote, coin and parts of the
 * chest, are helpers that take a place, size or tone, so that related icons match. Most helpers
 * that can be placed anywhere work around the origin or in proportion to a radius. The table of
 * drawings is handed out as a span.
 */
#include "art/theme/icons/drawings.hpp"

namespace Art {
namespace {

/// A dollar sign `height` units tall.
Shape Dollar(Vec2 centre, float height) {
    // The sign is laid out around the origin, where its natural height is 39: the stems run from
    // -17 to 17 and their stroke of 5 adds 2.5 at either end. A height of 27 therefore scales
    // everything, strokes included, by 27 / 39 = 0.69.
    const Shape bend = Shape::Curve({{8, -8}, {4, -12}, {-9, -12}, {-9, -2}, {9, 2}, {9, 12}, {-4, 12}, {-8, 8}}, 6.4f);
    const Shape stems = Shape::Line({{0, -17}, {0, -12}}, 5) | Shape::Line({{0, 12}, {0, 17}}, 5);
    // Scaling has to come before moving, or the centre would be scaled as well.
    return (bend | stems).Scaled(height / 39, {0, 0}).Moved(centre);
}

void DrawNote(Sticker& sticker, Vec2 centre, float angle, float scale = 1) {
    // Takes a piece from the note's own coordinates, centred on the origin, to the canvas. Scaling
    // and turning about the origin must come before the move, or the pieces would swing away from
    // the centre.
    const auto place = [&](const Shape& shape) {
        return shape.Scaled(scale, {0, 0}).Turned(angle, {0, 0}).Moved(centre);
    };
    const Shades& green = Palette::Of(Tone::Green);
    sticker.Part(place(Shape::Box({-39, -23}, {39, 23}, 5)), Tone::Green);
    // The panel and the print on it are centred at y -1, not 0. This leaves 6.5 units of border
    // above the panel and 8.5 below.
    sticker.Mark(place(Shape::Box({-32, -16.5f}, {32, 14.5f}, 4)), green.dark);
    sticker.Mark(place(Shape::Circle({0, -1}, 17) | Shape::Circle({-24, -1}, 3.4f).Paired(0)), green.light);
    sticker.Mark(place(Dollar({0, -1}, 27)), green.outline);
}

// Every measure is a fraction of the radius, so the large coin of 41 and the small one of 15 on
// the cash pile have the same proportions.
void DrawCoinAt(Sticker& sticker, Vec2 centre, float radius) {
    const Shades& gold = Palette::Of(Tone::Yellow);
    const Vec2 face = centre - Vec2(0, radius * 0.03f);
    sticker.Part(Shape::Circle(centre, radius), Tone::Yellow);
    sticker.Mark(Shape::Circle(face, radius * 0.72f), gold.dark);
    // The same disc is laid over the dark one, but only where it overlaps a copy lowered by a
    // tenth of the radius. A dark crescent stays uncovered at the top, 4.1 units deep for a radius
    // of 41, and makes the face look sunken.
    sticker.Mark(Shape::Circle(face, radius * 0.72f) & Shape::Circle(face + Vec2(0, radius * 0.1f), radius * 0.72f),
                 Lerp(gold.base, gold.dark, 0.4f));
    // A darker copy set slightly lower acts as the shadow of the light sign drawn next.
    sticker.Mark(Dollar(face + Vec2(0, radius * 0.07f), radius * 1.1f), gold.dark);
    sticker.Mark(Dollar(face, radius * 1.1f), Palette::Of(Tone::Cream).light);
    sticker.Gloss(Shape::Arc(centre, radius * 0.86f, -70, -25, radius * 0.1f), 0.9f);
}

void DrawCash(Sticker& sticker) {
    DrawNote(sticker, {50, 58}, 6);
    DrawNote(sticker, {50, 44}, -14);
}

// The three steep notes form a fan. The nearly level one comes after them to cover their lower
// ends, and the coin lies on top of everything.
void DrawCashPile(Sticker& sticker) {
    DrawNote(sticker, {36, 40}, -58, 0.72f);
    DrawNote(sticker, {64, 40}, 56, 0.72f);
    DrawNote(sticker, {50, 37}, 88, 0.76f);
    DrawNote(sticker, {48, 66}, -4, 0.92f);
    DrawCoinAt(sticker, {78, 75}, 15);
}

void DrawMoneyBag(Sticker& sticker) {
    sticker.Part(Shape::Polygon({{42, 32}, {33, 13}, {43, 16}, {50, 11}, {57, 16}, {67, 13}, {58, 32}}, 3.5f),
                 Tone::Yellow);
    sticker.Part(Shape::Blob({{50, 26}, {74, 36}, {92, 72}, {80, 91}, {20, 91}, {8, 72}, {26, 36}}), Tone::Yellow);
    // The band hides the join between the neck, which ends at y 32, and the sack.
    sticker.Part(Shape::Line({{37, 31}, {63, 31}}, 8), Tone::Red);
    sticker.Mark(Dollar({50, 62}, 38), Palette::Of(Tone::Yellow).outline);
    sticker.Gloss(Shape::Curve({{31, 45}, {24, 53}, {22, 63}}, 4.5f));
}

void DrawPriceTag(Sticker& sticker) {
    sticker.Tilt(38);
    sticker.Part(Shape::Polygon({{50, 5}, {70, 25}, {70, 82}, {30, 82}, {30, 25}}, 5), Tone::Orange);
    sticker.Ink(Shape::Circle({50, 19}, 5.5f));
    sticker.Mark(Dollar({50, 56}, 42), Palette::Of(Tone::Orange).dark);
    sticker.Mark(Dollar({49, 54}, 42), Palette::Of(Tone::White).light);
}

Shape PlayTriangle(Vec2 centre, float size) {
    // The tip lies one size to the right of the centre and the back edge 0.7 to the left. Size 13
    // at (50, 62) gives x from 40.9 to 63 and y from 49 to 75.
    return Shape::Polygon({centre + Vec2(-0.7f, -1) * size, centre + Vec2(1, 0) * size, centre + Vec2(-0.7f, 1) * size},
                          2.5f);
}

void DrawTicket(Sticker& sticker) {
    sticker.Tilt(-16, 0.97f);
    // The notches are circles centred 1 unit outside the ends, at x 8 and 92, so slightly less
    // than half of each bites into the ticket.
    sticker.Part(Shape::Box({9, 24}, {91, 74}, 7) - Shape::Circle({8, 49}, 9).Paired(50), Tone::Yellow);
    sticker.Patch(Shape::Box({23, 31}, {77, 65}, 6), Tone::Pink);
    sticker.Mark(Shape::Star({50, 48.5f}, 5, 12, 6, 1.6f), Palette::Of(Tone::White).light);
}

void DrawVideo(Sticker& sticker) {
    sticker.Part(Shape::Box({13, 38}, {87, 88}, 9), Tone::White);
    // Swings a piece up about the hinge at the left end of the bar.
    const auto open = [](const Shape& shape) { return shape.Turned(-12, {14, 36}); };
    const Shape clapper = Shape::Box({12, 22}, {87, 37}, 4);
    sticker.Part(open(clapper), Tone::White);
    for (const float x : {22.0f, 44.0f, 66.0f}) {
        // The stripes are trimmed to the bar while both are still flat and then turned together.
        // They run from y 20 to 39, past the bar's 22 to 37, so that the trimming gives clean
        // ends.
        sticker.Mark(open(clapper & Shape::Polygon({{x + 6, 20}, {x + 17, 20}, {x + 9, 39}, {x - 2, 39}})),
                     Palette::Of(Tone::Purple).dark);
    }
    sticker.Patch(PlayTriangle({50, 62}, 13), Tone::Purple);
}

void DrawKey(Sticker& sticker, Tone tone) {
    sticker.Tilt(46, 0.94f);
    const Shape teeth = Shape::Box({50, 68}, {69, 77}, 2.5f) | Shape::Box({50, 82}, {71, 92}, 2.5f);
    const Shape bow = Shape::Circle({50, 24}, 23) - Shape::Circle({50, 21}, 10);
    // The head, shaft and teeth are joined into one part, so the outline runs round the whole key.
    // The hole is cut from the head alone, before the shaft is added.
    sticker.Part(bow | Shape::Line({{49, 44}, {49, 92}}, 14) | teeth, tone);
    sticker.Part(Shape::Line({{41, 51}, {57, 51}}, 7), tone);
    // Any tone but yellow gets only a faint shine, which makes the empty key look dull beside the
    // real one.
    sticker.Gloss(Shape::Arc({50, 24}, 17.5f, -110, -60, 3.5f), tone == Tone::Yellow ? 0.85f : 0.15f);
}

// Shared by both chests and drawn after the lid, whose lower edge the band at y 49 to 58 covers.
void DrawChestBase(Sticker& sticker) {
    sticker.Part(Shape::Polygon({{14, 54}, {86, 54}, {83, 85}, {17, 85}}, 3), Tone::Wood);
    sticker.Mark(Shape::Line({{16, 66}, {84, 66}}, 1.4f) | Shape::Line({{17, 76}, {83, 76}}, 1.4f),
                 Palette::Of(Tone::Wood).dark);
    sticker.Part(Shape::Polygon({{13, 54}, {23, 54}, {25, 87}, {16, 87}}, 2).Paired(50), Tone::Yellow);
    sticker.Part(Shape::Box({8, 49}, {92, 58}, 3), Tone::Yellow);
}

// The plate reaches from y - 8 to y + 11. At 55 it spans 47 to 66 and bridges lid and base, while
// at 62 it hangs lower, from 54 to 73, for the open chest.
void DrawChestLock(Sticker& sticker, float y) {
    sticker.Part(Shape::Polygon({{42, y - 8}, {58, y - 8}, {58, y + 6}, {50, y + 11}, {42, y + 6}}, 3), Tone::Yellow);
    sticker.Ink(Shape::Circle({50, y - 1.5f}, 3.6f) | Shape::Line({{50, y}, {50, y + 5}}, 3.2f));
}

void DrawChestClosed(Sticker& sticker) {
    // The box is made too tall on purpose. Cutting it at y 52 removes its rounded lower corners
    // and leaves a domed top on a flat edge.
    const Shape lid = Shape::Box({11, 15}, {89, 80}, 21) & Shape::Box({0, 0}, {100, 52});
    sticker.Part(lid, Tone::Wood);
    sticker.Mark(Shape::Line({{20, 28}, {80, 28}}, 1.4f) | Shape::Line({{14, 39}, {86, 39}}, 1.4f),
                 Palette::Of(Tone::Wood).dark);
    // Taking the middle out of the lid leaves a strap at either end. Growing the lid by 1 first
    // makes the straps stand slightly proud of the wood.
    sticker.Part((lid.Grown(1) - Shape::Box({25, 8}, {75, 90}, 15)), Tone::Yellow);
    sticker.Gloss(Shape::Line({{36, 21}, {54, 21}}, 3.4f), 0.5f);
    DrawChestBase(sticker);
    DrawChestLock(sticker, 55);
}

void DrawChestOpen(Sticker& sticker) {
    const Shape lid = Shape::Polygon({{16, 13}, {84, 13}, {79, 48}, {21, 48}}, 5);
    sticker.Part(lid, Tone::Yellow);
    sticker.Mark(lid.Grown(-6), Palette::Of(Tone::Wood).outline);
    sticker.Mark(lid.Grown(-8), Palette::Of(Tone::Wood).dark);
    // The coins come after the lid and before the base, so the front of the chest hides the lower
    // parts of those at y 48 and 49 and they seem to lie inside.
    for (const Vec2& coin : {Vec2(50, 35), Vec2(36, 41), Vec2(65, 40), Vec2(24, 49), Vec2(77, 49), Vec2(52, 48)}) {
        sticker.Part(Shape::Circle(coin, 8.5f), Tone::Yellow);
        sticker.Mark(Shape::Ring(coin, 4.2f, 1.4f), Palette::Of(Tone::Yellow).dark);
    }
    DrawChestBase(sticker);
    DrawChestLock(sticker, 62);
}

void DrawGift(Sticker& sticker) {
    sticker.Part(Shape::Box({17, 48}, {83, 90}, 6), Tone::Red);
    sticker.Mark(Shape::Box({17, 52}, {83, 59}), Palette::Of(Tone::Red).dark);
    sticker.Part(Shape::Box({43, 50}, {57, 90}, 1), Tone::Yellow);
    // The bow's loops come before the lid, which starts at y 33 and covers their lower ends. The
    // knot has to wait until after the lid and its ribbon.
    sticker.Part(Shape::Blob({{50, 33}, {50, 33}, {40, 7}, {20, 7}, {19, 31}}).Paired(50), Tone::Yellow);
    sticker.Mark(Shape::Line({{33, 21}, {43, 28}}, 5).Paired(50), Palette::Of(Tone::Yellow).dark);
    sticker.Part(Shape::Box({10, 33}, {90, 52}, 5), Tone::Red);
    sticker.Part(Shape::Box({41, 32}, {59, 53}, 2), Tone::Yellow);
    sticker.Part(Shape::Ellipse({50, 28}, {7.5f, 6.5f}), Tone::Yellow);
    sticker.Gloss(Shape::Line({{17, 39}, {29, 39}}, 3.4f));
}

void DrawGem(Sticker& sticker) {
    sticker.Part(Shape::Polygon({{28, 18}, {72, 18}, {90, 40}, {50, 86}, {10, 40}}, 3), Tone::Blue);
    // The facets are highlights of different strength over one blue part. They share corners such
    // as (32, 40) and (68, 40), so moving one corner means moving it in each triangle that uses
    // it.
    sticker.Gloss(Shape::Polygon({{50, 16}, {68, 40}, {32, 40}}), 0.6f);
    sticker.Gloss(Shape::Polygon({{27, 17}, {32, 40}, {8, 40}}).Paired(50), 0.35f);
    sticker.Gloss(Shape::Polygon({{32, 40}, {68, 40}, {50, 86}}), 0.28f);
}

constexpr IconDrawing kDrawings[] = {
    {Icon::Cash, "Cash", DrawCash},
    {Icon::CashPile, "CashPile", DrawCashPile, true},
    {Icon::Coin, "Coin",
     [](Sticker& sticker) {
         DrawCoinAt(sticker, {50, 48.5f}, 41);
     }},
    {Icon::MoneyBag, "MoneyBag", DrawMoneyBag},
    {Icon::PriceTag, "PriceTag", DrawPriceTag},
    {Icon::Ticket, "Ticket", DrawTicket},
    {Icon::Video, "Video", DrawVideo},
    {Icon::Key, "Key", [](Sticker& sticker) { DrawKey(sticker, Tone::Yellow); }},
    {Icon::KeyEmpty, "KeyEmpty", [](Sticker& sticker) { DrawKey(sticker, Tone::Navy); }},
    {Icon::ChestClosed, "ChestClosed", DrawChestClosed, true},
    {Icon::ChestOpen, "ChestOpen", DrawChestOpen, true},
    {Icon::Gift, "Gift", DrawGift, true},
    {Icon::Gem, "Gem", DrawGem},
};

}  // namespace

// Entries follow the order of the enum. The array has static storage, so the span never outlives
// it.
std::span<const IconDrawing> PrizeIcons() { return kDrawings; }

}  // namespace Art
