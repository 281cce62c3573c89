/*
 * Plans a portrait in two passes: a camera set back by the model's bounding radius, then a crop to
 * the outline that this camera sees. The parts share one lighting, taken from a default
 * environment, and go into the opaque or blended list by their material.
 */
#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/frame_plan.hpp"

namespace Engine {
namespace {

/// The box round the model's vertices once they have gone through `transform`, perspective division included.
Bounds ProjectedBounds(const Model& model, const Mat4& transform) {
    Bounds bounds;
    for (const ModelPart& part : model) {
        const Mat4 partTransform = transform * part.transform;
        for (const Vertex& vertex : part.mesh->Vertices()) {
            const Vec4 point = partTransform * Vec4(vertex.position, 1.0f);
            bounds.Include(Vec3(point) / point.w);
        }
    }
    return bounds;
}

}  // namespace

ViewPlan PlanPortrait(const Portrait& portrait, float aspect) {
    ViewPlan view{.background = portrait.background};
    Model model = portrait.model ? portrait.model() : Model();
    // Later steps read each part's mesh without a check.
    std::erase_if(model, [](const ModelPart& part) { return !part.mesh; });
    const Bounds bounds = ProjectedBounds(model, Mat4(1.0f));
    const float radius = glm::length(bounds.Size()) * 0.5f;
    // Without any extent the distance and depth range would collapse to nothing, so just the
    // background is planned.
    if (radius <= 0.0f) return view;

    const float angle = glm::radians(portrait.fieldOfView);
    // The sine gives the distance at which a sphere touches the view's upper and lower edges: 5.76
    // radii at 20 degrees, or 6.05 with the 5% to spare. As a sine is at most 1, the near plane
    // below stays in front of the eye.
    const float distance = 1.05f * radius / std::sin(angle * 0.5f);
    const Quat heading = glm::angleAxis(glm::radians(portrait.yaw), Vec3(0, 1, 0));
    const Quat facing = heading * glm::angleAxis(glm::radians(portrait.pitch), Vec3(1, 0, 0));
    view.eye = bounds.Centre() - facing * Vec3(0.0f, 0.0f, distance);
    const Mat4 roomy = glm::perspectiveLH_NO(angle, aspect, distance - 1.02f * radius, distance + 1.02f * radius) *
                       glm::lookAtLH(view.eye, bounds.Centre(), facing * Vec3(0, 1, 0));

    // Crops that roomy view to the model's outline.
    const Bounds outline = ProjectedBounds(model, roomy);
    // Clip space is 2 wide, so a margin of 0.04 leaves 1.84, and an outline 1.6 by 0.8 gets a zoom
    // of 1.15. One factor for both axes keeps the proportions; the floor prevents a division by
    // zero.
    const float zoom = 2.0f * (1.0f - 2.0f * portrait.margin) / std::max({outline.Size().x, outline.Size().y, 1e-4f});
    // The shift to the centre acts before the zoom, and both leave depth alone.
    view.worldToClip =
        glm::translate(glm::scale(Mat4(1.0f), {zoom, zoom, 1.0f}), Vec3(-Vec2(outline.Centre()), 0.0f)) * roomy;

    // The sun turns with the camera, so that no side of a model is pictured in shade.
    const Lighting lighting{glm::normalize(heading * view.environment.sunDirection), view.environment.sunColor};
    for (const ModelPart& part : model) {
        const MeshDraw draw{part.mesh, part.material, part.transform, lighting};
        if (part.material->blend == Blend::Opaque) {
            view.opaque.push_back(draw);
        } else {
            view.blended.emplace_back(draw);
        }
    }
    return view;
}

}  // namespace Engine
