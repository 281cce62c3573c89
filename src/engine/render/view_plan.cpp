/*
 * Turns the gathered scene into the sorted draws of one camera. Meshes and drawables are first
 * culled by layer, frustum and fog into an opaque and a blended queue, which are then sorted and
 * moved into the plan. Drawables are asked to draw only while the blended queue is flushed, so
 * that neighbours in the final order can share a list. Shadows come last, because their direction
 * is read from the first opaque draw.
 */
#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.hpp"
#include "engine/render/detail_distance.hpp"
#include "engine/render/frustum.hpp"
#include "engine/render/mesh_view.hpp"
#include "engine/render/scene_contents.hpp"

namespace Engine {
namespace {

using PlacedMesh = SceneContents::PlacedMesh;
using PlacedDrawable = SceneContents::PlacedDrawable;

/// Tangent of half the field of view that detail distances are given for.
constexpr float kDetailTangent = 0.57735f;
/// Shadows are drawn with the detail that a mesh has at least this far away.
constexpr float kShadowDetailDistance = 40.0f;
/// The shadowed area moves in steps of this share of its width, each whole texels, so that edges do not crawl.
constexpr float kShadowStep = 1.0f / 128.0f;
/// Lettering is a smudge by then, and each piece of it costs a draw call.
constexpr float kFogThatHidesSigns = 0.6f;
/// A little past the end of the fog, where a mesh is no more than a speck of its colour on the horizon.
constexpr float kFogThatHidesMeshes = 1.2f;
/// Lower meshes are floors and roads, which have nothing to shade.
constexpr float kLeastCasterHeight = 0.3f;

std::optional<float> SolidHeight(const Material& material, const Bounds& bounds) {
    if (const std::optional<float>& fill = material.fillAmount) {
        if (*fill < 1.0f) return Lerp(bounds.min.y, bounds.max.y, *fill);
    } else if (material.planePosition && material.planePosition->y < bounds.max.y - 1e-3f) {
        return material.planePosition->y;
    }
    return std::nullopt;
}

/// Works out one camera's `ViewPlan`.
class ViewPlanner {
public:
    ViewPlanner(const Camera& camera, const SceneContents& contents, Vec2 screenSize)
        : camera_(camera),
          contents_(contents),
          area_(camera.PixelArea(screenSize)),
          worldToClip_(camera.Projection(area_.width / area_.height) * camera.WorldToView()),
          frustum_(worldToClip_) {
        const SceneObject& object = camera.Object();
        view_ = {object.Position(), object.Right(), object.Up(), object.Forward(), area_.Size()};
    }

    // Callable only on a temporary, since it moves the plan out.
    ViewPlan Plan() && {
        plan_.target = camera_.target;
        plan_.viewport = camera_.viewport;
        plan_.worldToClip = worldToClip_;
        plan_.eye = view_.eye;
        plan_.environment = Environment::Current();
        // Set before anything is queued: the fog tests and the lighting of each mesh read the
        // environment from the plan.
        plan_.environment.fog = plan_.environment.fog && camera_.fog;
        plan_.drawSky = camera_.backdrop == Camera::Backdrop::Sky && plan_.environment.sky;
        if (!plan_.drawSky && camera_.backdrop != Camera::Backdrop::EarlierCameras)
            plan_.background = camera_.backgroundColor;

        // Meshes go in before drawables, so the stable sort draws a blended mesh first where order
        // and depth are equal.
        for (const PlacedMesh& placed : contents_.meshes) QueueMesh(placed);
        for (const PlacedDrawable& placed : contents_.worldDrawables) QueueDrawable(placed);
        FlushOpaque();
        FlushBlended();
        if (plan_.environment.shadows && !plan_.opaque.empty()) PlanShadow();
        return std::move(plan_);
    }

private:
    struct Queued {
        int order = 0;
        float depth = 0.0f;
        std::variant<MeshDraw, const PlacedDrawable*> what;
    };

    bool Sees(const SceneObject& object) const { return camera_.cullingMask & LayerBit(object.layer); }
    // Distance along the view direction, not in a straight line; negative behind the eye.
    float DepthOf(const Vec3& point) const { return glm::dot(point - view_.eye, view_.forward); }

    /// 0 where the fog begins and 1 where only its colour shows; it goes on rising from there.
    float FogAt(float depth) const {
        const Environment& environment = plan_.environment;
        if (!environment.fog) return 0.0f;
        // With fog from 50 to 150, a depth of 100 gives 0.5 and 170 gives 1.2. The floor keeps a
        // fog of no length from dividing by zero.
        return (depth - environment.fogStart) / std::max(environment.fogEnd - environment.fogStart, 1e-3f);
    }

    float DetailDistance(const MeshView& view) const {
        return view.detailLevels.empty() ? 0.0f : Engine::DetailDistance(camera_, view.Object());
    }

    void QueueMesh(const PlacedMesh& placed) {
        const auto& [view, bounds] = placed;
        const SceneObject& object = view->Object();
        if (!Sees(object) || !frustum_.Touches(bounds)) return;
        const MeshPtr& mesh = view->MeshAt(DetailDistance(*view));
        if (!mesh) return;

        const Material& material = *view->material;
        const float depth = DepthOf(bounds.Centre());
        // Half the box's extent along the view direction. A box centred at depth 20 with a half
        // depth of 5 spans 15 to 25; fog is tested at 15, so a long mesh stays while its near end
        // shows.
        const float halfDepth = glm::dot(glm::abs(view_.forward), bounds.Size() * 0.5f);
        if (material.fog && FogAt(depth - halfDepth) >= kFogThatHidesMeshes) return;
        MeshDraw draw{mesh, view->material, object.WorldMatrix(),
                      contents_.LightingOf(object.layer, bounds, plan_.environment), SolidHeight(material, bounds)};
        // A fill of 0 puts the height at the bottom of the box, so no solid part is queued and
        // only the ghost can remain.
        if (!draw.solidBelow || *draw.solidBelow > bounds.min.y) {
            if (material.blend == Blend::Opaque) {
                // The far side of a box is what sorts a large floor behind the things that stand on it.
                opaque_.push_back({0, depth + halfDepth, draw});
            } else {
                blended_.push_back({material.order, depth, draw});
            }
        }
        // The solid copy is already queued, so setting the flag here marks only the second one.
        // With equal order and depth, the stable sort draws the ghost after a blended solid part.
        if (draw.solidBelow && material.ghostColor.a > 0.0f) {
            draw.ghost = true;
            blended_.push_back({material.order, depth, draw});
        }
    }

    void QueueDrawable(const PlacedDrawable& placed) {
        if (!Sees(*placed.object) || placed.drawable->shown <= 0.0f) return;
        Vec3 centre = placed.object->Position();
        // A drawable without bounds cannot be culled by the frustum or dropped for fog; it is
        // sorted by its object's position.
        if (std::optional<Bounds> bounds = placed.placement.bounds) {
            if (placed.placement.space == DrawSpace::Local) bounds = bounds->Transformed(placed.object->WorldMatrix());
            if (!frustum_.Touches(*bounds)) return;
            centre = bounds->Centre();
        }
        const float depth = DepthOf(centre);
        const bool sign = placed.placement.space == DrawSpace::Local;
        const bool lostInFog = placed.placement.fog && FogAt(depth) >= (sign ? kFogThatHidesSigns : 1.0f);
        if (!lostInFog || !placed.placement.bounds) blended_.push_back({placed.placement.order, depth, &placed});
    }

    void FlushOpaque() {
        std::ranges::stable_sort(opaque_, {}, &Queued::depth);
        for (Queued& queued : opaque_) plan_.opaque.push_back(std::get<MeshDraw>(std::move(queued.what)));
    }

    void FlushBlended() {
        // Lowest order first, then farthest first by the negated depth: (order 0, depth 5), (0, 9)
        // and (1, 20) are drawn as 9, 5, 20.
        std::ranges::stable_sort(blended_, {},
                                 [](const Queued& queued) { return std::pair(queued.order, -queued.depth); });
        for (Queued& queued : blended_) {
            if (MeshDraw* draw = std::get_if<MeshDraw>(&queued.what)) {
                plan_.blended.emplace_back(std::move(*draw));
            } else {
                const PlacedDrawable& placed = *std::get<const PlacedDrawable*>(queued.what);
                placed.drawable->DrawShown(ListFor(placed), view_);
            }
        }
    }

    /// Neighbours in the order share a list, and so their draw calls, when they are drawn the same way.
    DrawList& ListFor(const PlacedDrawable& placed) {
        const DrawPlacement& placement = placed.placement;
        // Drawables outside local space take the identity, so different objects can share one
        // list.
        const Mat4 transform = placement.space == DrawSpace::Local ? placed.object->WorldMatrix() : Mat4(1.0f);
        // Only the last entry may be joined, as adding to an earlier list would draw too soon. A
        // mesh in between therefore starts a new list.
        ListDraw* last = plan_.blended.empty() ? nullptr : std::get_if<ListDraw>(&plan_.blended.back());
        if (!last || last->transform != transform || last->depthTest != placement.depthTest ||
            last->fog != placement.fog) {
            last = &std::get<ListDraw>(
                plan_.blended.emplace_back(ListDraw{{}, transform, placement.depthTest, placement.fog}));
        }
        last->list.KeepOrder();
        return last->list;
    }

    /// The box of light round the near part of the view.
    ShadowPlan ShadowArea() const {
        const float reach = plan_.environment.shadowDistance;
        const Mat4 projection = camera_.Projection(area_.width / area_.height);
        const float spread = camera_.orthographicSize > 0.0f ? 1.0f : reach;
        // Half the view's width at `reach`, or at any depth if orthographic, held between 0.55 and
        // 1 times `reach`. With a reach of 60, a projection term of 1 gives 60, while a term of 2
        // gives 30, which is raised to 33.
        const float radius = std::clamp(spread / projection[0][0], reach * 0.55f, reach);

        const Quat toLight = glm::conjugate(LookRotation(plan_.opaque.front().lighting.keyDirection));
        const float step = 2.0f * radius * kShadowStep;
        // Rounded in the light's own axes, so that the area shifts along its sides. A radius of 32
        // makes the step 0.5, and a coordinate of 10.3 becomes 10.5.
        const Vec3 centre = glm::round(toLight * (view_.eye + view_.forward * (reach * 0.5f)) / step) * step;
        // Deeper along the light than across it, to take in casters that stand between the light
        // and the lit area.
        const Vec3 half(radius, radius, 3.0f * radius);
        const Vec3 low = centre - half;
        const Vec3 high = centre + half;
        return {
            glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z, high.z) * glm::mat4_cast(toLight), 2.0f * radius, {}};
    }

    void PlanShadow() {
        ShadowPlan shadow = ShadowArea();
        const Frustum lit(shadow.worldToLight);
        // Goes through all the gathered meshes, not the opaque queue, because one outside the view
        // can still throw its shadow into it.
        for (const auto& [view, bounds] : contents_.meshes) {
            const Material& material = *view->material;
            const bool solid = material.blend == Blend::Opaque && !SolidHeight(material, bounds);
            if (!view->castsShadow || !solid || bounds.Size().y < kLeastCasterHeight) continue;
            if (!Sees(view->Object()) || !lit.Touches(bounds)) continue;
            // A mesh with a detail distance of 10 is drawn here as if at 40, and one at 70 keeps
            // its 70.
            if (const MeshPtr& mesh = view->MeshAt(std::max(DetailDistance(*view), kShadowDetailDistance))) {
                shadow.casters.push_back({mesh, view->material, view->Object().WorldMatrix()});
            }
        }
        if (!shadow.casters.empty()) plan_.shadow = std::move(shadow);
    }

    // The order of declaration matters: `area_` is needed for `worldToClip_`, and that for
    // `frustum_`, and members are initialised in this order.
    const Camera& camera_;
    const SceneContents& contents_;
    Rect area_;
    Mat4 worldToClip_;
    Frustum frustum_;
    DrawView view_;
    ViewPlan plan_;
    std::vector<Queued> opaque_;
    std::vector<Queued> blended_;
};

}  // namespace

// The distance at which an unscaled object would look as large through a 60 degree view. At 20
// units through such a view, an object scaled by 2 gives 10. An orthographic camera gives the same
// result at every distance. Scale is taken from the x axis alone.
float DetailDistance(const Camera& camera, const SceneObject& object) {
    const Mat4& world = object.WorldMatrix();
    const float scale = std::max(glm::length(Vec3(world[0])), 1e-4f);
    const float distance = glm::distance(Vec3(world[3]), camera.Object().Position());
    const float halfHeight = camera.orthographicSize > 0.0f ? camera.orthographicSize
                                                            : distance * std::tan(Radians(camera.fieldOfView) * 0.5f);
    return halfHeight / (kDetailTangent * scale);
}

ViewPlan PlanView(const Camera& camera, const SceneContents& contents, Vec2 screenSize) {
    return ViewPlanner(camera, contents, screenSize).Plan();
}

}  // namespace Engine
