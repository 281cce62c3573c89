#pragma once

#include "art/cars/body/finishes.hpp"
#include "art/cars/body/hull.hpp"

namespace Art {

/// The direction from which an outline is laid on a car, and what its two coordinates then mean.
enum class View {
    Front,   ///< (x, y)
    Rear,    ///< (x, y)
    Side,    ///< (z, y)
    Around,  ///< (z, y), reaching round both ends
    Top,     ///< (x, z), on the body and the cabin
};

/// A car on the bench. Only the right half is worked on, except in `fittings`; it is mirrored at the end.
class Bodywork : public Hull {
public:
    Bodywork(const CarDesign& design, Detail detail);

    bool IsNear() const { return detail == Detail::Near; }
    /// How many facets a curve gets, given what it needs close up.
    int Facets(int nearCount) const { return IsNear() ? nearCount : std::max(std::min(nearCount, 4), nearCount / 2); }
    Surface Accent() const { return Finish::Lacquer(design.accent); }

    /// @name Points on the panels. One that would miss them is drawn towards the middle until it hits.
    /// @{
    SurfacePoint OnFront(float x, float y) const;
    SurfacePoint OnRear(float x, float y) const;
    SurfacePoint OnSide(float z, float y) const;
    SurfacePoint OnDeck(float x, float z) const;
    SurfacePoint OnRoof(float x, float z) const;
    /// @}

    /// @name Convex outlines
    /// @{
    Outline Oval(Vec2 centre, Vec2 size, float tiltDegrees = 0) const;
    Outline Slab(Vec2 centre, Vec2 size, float cornerRadius = 0, float tiltDegrees = 0) const;
    Outline Softened(const Outline& corners, float radius) const;
    /// @}

    /// @name Flat detail that follows the panels. Outlines are convex; higher layers lie over lower ones.
    /// @{
    void Mark(View view, const Outline& outline, const Surface& surface, int layer = 1);
    void Stroke(View view, const std::vector<Vec2>& path, float width, const Surface& surface, int layer = 1);
    /// Laid on squarely at `place`, with its x level and outward, so that it keeps its shape on a corner.
    void Sticker(const SurfacePoint& place, const Outline& outline, const Surface& surface, int layer = 1);
    /// @}

    /// Where a solid of that surface belongs, ready to use: `lamps` or `trim`.
    MeshBuilder& Solid(const Surface& surface);
    /// A domed lamp in a ring, shining along `direction`.
    void RoundLamp(Vec3 centre, Vec3 direction, float radius, const Surface& lens, const Surface& ring);
    /// Sinks a well with a padded edge into the deck, between two values of z.
    void SinkWell(Vec2 ends, float wellHalfWidth, float bottom, const Surface& lining, const Surface& edge);

    const Detail detail;
    MeshBuilder skin;   ///< The body's panels.
    MeshBuilder trim;   ///< What is fixed to them; whatever lies on the door opens with it.
    MeshBuilder cabin;  ///< The cabin's panels. Their uv is (girth, v).
    MeshBuilder cabinTrim;
    MeshBuilder glass;
    MeshBuilder lamps;
    MeshBuilder fittings;  ///< Both halves; never part of the door.
    Vec3 headlampGlow{0};  ///< Where the halo of a lit lamp sits.
    Vec3 tailLampGlow{0};

private:
    void Lay(const MeshBuilder& panels, MeshBuilder& onto, const Stencil& stencil, const Surface& surface, int layer);
};

/// Picks everything behind an outline given in (z, y).
Stencil SideStencil(Outline outline);

/// The four corners of the rectangle between two opposite ones.
Outline Between(Vec2 corner, Vec2 opposite);

}  // namespace Art
