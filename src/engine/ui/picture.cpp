/*
 * Turns a sprite into triangles in the widget's own space and hands them, moved by the context's
 * transform, to the draw list. `Draw` slices the shown rectangle into at most nine patches and,
 * when the fill is below 1, cuts their triangles down to the filled part. That part is a list of
 * convex regions, each a set of half planes, against which every triangle is cut one plane at a
 * time.
 */
#include "engine/ui/picture.hpp"

#include <vector>

#include "engine/ui/widget_walk.hpp"

namespace Engine {
namespace {

/// A convex polygon in the widget's own space.
using Polygon = std::vector<DrawVertex>;

/// The side of a line that `normal` points to.
struct HalfPlane {
    Vec2 point;
    Vec2 normal;

    float DepthOf(const DrawVertex& vertex) const { return glm::dot(Vec2(vertex.position) - point, normal); }
};

/// What lies in all of these half planes.
using Region = std::vector<HalfPlane>;

// Walks the edges in order, keeping corners on or inside the line and adding a point where an edge
// crosses it, so the polygon stays convex and keeps its winding.
Polygon Cut(const Polygon& polygon, const HalfPlane& plane) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const DrawVertex& from = polygon[i];
        const DrawVertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = plane.DepthOf(from);
        const float toDepth = plane.DepthOf(to);
        if (fromDepth >= 0) kept.push_back(from);
        // Strictly opposite signs only: a corner on the line was kept already and must not appear
        // twice, and the division cannot be by zero. Depths of 3 and -1 give t = 0.75.
        if (fromDepth * toDepth < 0) {
            const float t = fromDepth / (fromDepth - toDepth);
            kept.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), from.color});
        }
    }
    return kept;
}

/// A sector is convex up to half a turn, so a larger one is two.
std::vector<Region> Sectors(Vec2 centre, float amount, float turnSign) {
    const HalfPlane firstHalf{centre, {turnSign, 0}};
    const HalfPlane secondHalf{centre, {-turnSign, 0}};
    const float angle = amount * 2 * kPi;
    // The normal points back over the part already swept. Clockwise at 0.25 the hand points right
    // and the normal is (0, 1), which with the first half leaves the upper right quarter.
    const HalfPlane behindHand{centre, {-turnSign * std::cos(angle), std::sin(angle)}};
    if (amount <= 0.5f) return {{firstHalf, behindHand}};
    // The two regions meet only along an edge, so a translucent picture is not blended twice
    // anywhere.
    return {{firstHalf}, {secondHalf, behindHand}};
}

std::vector<Region> FilledRegions(const Rect& rect, FillDirection direction, float amount) {
    switch (direction) {
        case FillDirection::Right:
            // Only the normal's axis counts, so the point's other coordinate is free. At 0.3, a
            // rectangle 100 wide keeps its left 30.
            return {{HalfPlane{rect.PointAt(Vec2(amount)), {-1, 0}}}};
        case FillDirection::Left:
            return {{HalfPlane{rect.PointAt(Vec2(1 - amount)), {1, 0}}}};
        case FillDirection::Up:
            return {{HalfPlane{rect.PointAt(Vec2(amount)), {0, -1}}}};
        case FillDirection::Down:
            return {{HalfPlane{rect.PointAt(Vec2(1 - amount)), {0, 1}}}};
        default:
            return Sectors(rect.Centre(), amount, direction == FillDirection::Clockwise ? 1.0f : -1.0f);
    }
}

struct Triangles {
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// A grid of four by four vertices, and the triangles of those of its nine patches that have any area.
Triangles Slice(const Sprite& sprite, const Rect& rect, float borderScale, Color color) {
    const Vec2 low(sprite.border.x, sprite.border.y);
    const Vec2 high(sprite.border.z, sprite.border.w);
    // How many times over the borders fit along each axis. Borders of 20 and 20 in a height of 30
    // give 0.75, and a larger `borderScale` drops to that on both axes, so corners keep their
    // shape.
    const Vec2 room = rect.Size() / glm::max(low + high, 1e-6f);
    const float scale = std::min({borderScale, room.x, room.y});
    std::array places{rect.Min(), rect.Min() + low * scale, rect.Max() - high * scale, rect.Max()};
    for (int axis = 0; axis < 2; ++axis) {
        // A middle squeezed to a sliver would be drawn from a coarse mipmap, and show as a seam; the
        // corners take up its room instead.
        const float corners = low[axis] + high[axis];
        // For a sprite 64 long with borders of 16 and 16 at scale 1, a middle of 8 or less is
        // closed. Without borders this is 0, so a plain sprite keeps its middle.
        const float sliver = scale * std::min(sprite.size[axis] - corners, corners) / 4;
        if (places[2][axis] - places[1][axis] > sliver) continue;
        places[1][axis] = places[2][axis] =
            Lerp(places[0][axis], places[3][axis], low[axis] / std::max(corners, 1e-6f));
    }
    const Vec2 spriteSize = glm::max(sprite.size, 1e-6f);
    const std::array uvs{sprite.uv.Min(), sprite.uv.PointAt(low / spriteSize),
                         sprite.uv.PointAt(1.0f - high / spriteSize), sprite.uv.Max()};

    Triangles grid;
    grid.vertices.reserve(16);
    grid.indices.reserve(54);
    for (std::uint32_t i = 0; i < 16; ++i) {
        const std::uint32_t x = i % 4, y = i / 4;
        grid.vertices.push_back({{places[x].x, places[y].y, 0}, {uvs[x].x, uvs[y].y}, color});
        // The last column and row start no patch, and patches without area are skipped, so an
        // unsliced sprite becomes a single quad.
        if (x == 3 || y == 3 || places[x].x >= places[x + 1].x || places[y].y >= places[y + 1].y) continue;
        grid.indices.insert(grid.indices.end(), {i, i + 4, i + 5, i, i + 5, i + 1});
    }
    return grid;
}

Triangles PartWithin(const Triangles& whole, const std::vector<Region>& regions) {
    Triangles part;
    const auto corner = [&whole](std::size_t i) { return whole.vertices[whole.indices[i]]; };
    for (const Region& region : regions) {
        for (std::size_t i = 0; i < whole.indices.size(); i += 3) {
            Polygon polygon{corner(i), corner(i + 1), corner(i + 2)};
            for (const HalfPlane& plane : region) polygon = Cut(polygon, plane);
            const auto first = static_cast<std::uint32_t>(part.vertices.size());
            // A fan around the first corner: n corners give n - 2 triangles, and a polygon cut
            // away to fewer than three gives none.
            for (std::uint32_t last = 2; last < polygon.size(); ++last) {
                part.indices.insert(part.indices.end(), {first, first + last - 1, first + last});
            }
            part.vertices.insert(part.vertices.end(), polygon.begin(), polygon.end());
        }
    }
    return part;
}

}  // namespace

void Picture::SetSprite(Sprite sprite) {
    sprite_ = std::move(sprite);
    SetNaturalSize(sprite_.size);
}

bool Picture::HasPresence() const { return blocksTouches || color.a >= kFadedOut; }

Rect Picture::ShownRect() const {
    const Vec2 natural = ShownSprite().size;
    if (!keepAspect || natural.x <= 0 || natural.y <= 0) return LocalRect();
    // The tighter axis decides: 100 by 50 in 200 by 200 takes min(2, 4) = 2 and shows as 200 by
    // 100.
    const Vec2 half = natural * std::min(Width() / natural.x, Height() / natural.y) / 2.0f;
    return Rect::FromCorners(LocalRect().Centre() - half, LocalRect().Centre() + half);
}

void Picture::AdjustLook(WidgetContext& context) const {
    if (greyscale) context.style.mode = DrawMode::Greyscale;
    if (!masksChildren || !sprite_) return;
    context.style.mask = sprite_.texture;
    context.style.maskRect = context.BoxOf(ShownRect());
    context.style.maskUv = sprite_.uv;
}

void Picture::Draw(DrawList& list, const WidgetContext& context) const {
    const Sprite& sprite = ShownSprite();
    const Color tint = color.WithAlpha(color.a * context.alpha);
    if ((!sprite && !solid) || tint.a < kFadedOut || fillAmount <= 0) return;

    const Rect rect = ShownRect();
    Triangles shape = Slice(sprite, rect, borderScale, tint);
    // Cut after slicing, so a partial fill uncovers the picture instead of squeezing its borders.
    if (fillAmount < 1) shape = PartWithin(shape, FilledRegions(rect, fillDirection, fillAmount));
    for (DrawVertex& vertex : shape.vertices) vertex.position = context.transform * Vec4(vertex.position, 1);

    DrawStyle style = context.style;
    style.texture = sprite.texture;
    style.additive = additive;
    if (silhouette) style.mode = DrawMode::Silhouette;
    // The context may already carry this picture's own mask from `AdjustLook`; only this copy of
    // the style drops it.
    if (masksChildren) style.mask = nullptr;
    list.AddTriangles(style, shape.vertices, shape.indices);
}

}  // namespace Engine
