/*
 * Reads flags from the theme's data and pairs each name with an artwork. The first colour is the
 * cloth, `PaintPattern` lays the others over it, and a sheen and the ink outline finish it.
 */
#include "art/theme/pictures.hpp"
#include "engine/storage/data_node.hpp"

namespace Art {
namespace {

// The order must match both the `shapes` array, which it indexes, and the names given to `AsEnum`.
enum class FlagPattern { Rows, Columns, Cross, Disc, Star };

/// Lays each colour after the first over the cloth.
void PaintPattern(Painter& painter, FlagPattern pattern, const std::vector<Color>& colors) {
    const Vec2 size = painter.Size();
    for (size_t i = 1; i < colors.size(); ++i) {
        // Each stripe runs on to the far edge and the next covers its rest. For 3 colours on 72
        // rows they start at about 25.3 and 46.7.
        const Vec2 start = 4.0f + (size - 8.0f) * static_cast<float>(i) / static_cast<float>(colors.size());
        // Later crosses are thinner, 16 then 8, so the earlier one shows as a border.
        const float arm = 16.0f / static_cast<float>(i);
        const Shape shapes[] = {
            Shape::Box({0, start.y}, size),
            Shape::Box({start.x, 0}, size),
            Shape::Line({{0, size.y / 2}, {size.x, size.y / 2}}, arm) | Shape::Line({{36, 0}, {36, size.y}}, arm),
            Shape::Circle(size / 2.0f, 18),
            Shape::Star(size / 2.0f + Vec2(0, 2), 5, 22, 8.5f),
        };
        painter.FillInside(shapes[static_cast<int>(pattern)], colors[i]);
    }
}

}  // namespace

std::vector<std::pair<std::string, Artwork>> FlagArtworks() {
    std::vector<std::pair<std::string, Artwork>> flags;
    for (const DataNode& row : DataNode::Load("theme.json")["flags"].Rows()) {
        const auto pattern = row["pattern"].AsEnum<FlagPattern>({"rows", "columns", "cross", "disc", "star"});
        const std::vector<Color> colors = row["colors"].AsList<Color>();
        if (colors.empty()) row["colors"].Fail("a flag needs a colour");
        // Captures by value, since the artwork may be painted after this row is gone.
        const auto draw = [pattern, colors](Painter& painter) {
            const Shape whole = Shape::Box({1, 1}, painter.Size() - 1.0f, 14);
            painter.Fill(whole.Grown(-4), colors.front());
            PaintPattern(painter, pattern, colors);
            painter.FillInside(whole, Brush::Vertical(0, kWhite.WithAlpha(0.25f), 36, kWhite.WithAlpha(0)));
            painter.FillBehind(whole, Palette::Ink());
        };
        flags.emplace_back(row.Get<std::string>("name"), PaintedArtwork({96, 72}, {}, draw));
    }
    return flags;
}

}  // namespace Art
