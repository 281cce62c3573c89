/*
 * Turns the running scene into camera views and a list of screen triangles. Handlers of
 * `aboutToDraw` run before the scene is gathered, so that what they change still reaches this
 * frame. The views and the screen list share that one gathering.
 */
#include "engine/render/frame_plan.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/drawing_notice.hpp"
#include "engine/render/scene_contents.hpp"
#include "engine/scene/scene.hpp"

namespace Engine {

FramePlan PlanFrame(Vec2 screenSize) {
    Service<DrawingNotice>().aboutToDraw.EmitGuarded(Log::Exception);
    SceneContents contents;
    contents.Gather(Service<Scene>().Root());

    FramePlan plan;
    const Ref<Camera> main = Camera::Main();
    bool hiddenByMain = static_cast<bool>(main);
    for (const Ref<Camera>& camera : Camera::All()) {
        // Stays true until the loop meets the main camera, so a screen camera listed before it
        // gets no view, while one with a target does.
        hiddenByMain = hiddenByMain && camera != main;
        if (camera->target || !hiddenByMain) plan.views.push_back(PlanView(*camera, contents, screenSize));
    }

    std::ranges::stable_sort(contents.screenDrawables, {}, [](const auto& placed) { return placed.placement.order; });
    for (const auto& placed : contents.screenDrawables) {
        if (placed.drawable->shown > 0.0f) placed.drawable->DrawShown(plan.screen, {.screenSize = screenSize});
    }
    return plan;
}

}  // namespace Engine
