/*
 * Fades props that block the view from its object to a target. Enabling records each prop's views,
 * other drawables and sight boxes; late frames then test the props and move their opacity, and
 * disabling makes them whole again. The lists are built only on enabling, so later changes to
 * `props` count from the next time.
 */
#include "engine/render/clear_sight.hpp"

#include "engine/core/time.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/mesh_view.hpp"

namespace Engine {
namespace {

/// Units between the points at which the line of sight is tried.
constexpr float kSightStep = 0.5f;

}  // namespace

void ClearSight::OnEnable() {
    lastEye_ = Object().Position();
    lastTarget_ = target ? target->Position() : Vec3(0);
    faded_.clear();
    for (const Ref<SceneObject>& object : props) {
        if (!object) continue;
        Prop& prop = faded_.emplace_back(Prop{object, {}, {}, {}});
        for (MeshView* view : object->GetAllInTree<MeshView>()) {
            // A view that is off is left out, because fading would switch it on.
            if (view->IsEnabled()) prop.views.push_back({view, view->material, nullptr});
        }
        for (Component* component : object->GetAllInTree<Component>()) {
            if (component->IsEnabled() && dynamic_cast<Drawable*>(component)) prop.others.emplace_back(component);
        }
        for (SightBoxes* boxes : object->GetAllInTree<SightBoxes>()) prop.boxes.emplace_back(boxes);
    }
}

void ClearSight::OnLateFrame() {
    if (!target) return;
    const Vec3 eye = Object().Position();
    const Vec3 middle = target->Position();
    const float delta = Time::Delta(TimeBase::Unscaled);
    // A camera that jumps further than this has cut to another view rather than swung.
    const bool cut = glm::distance(eye, lastEye_) > glm::distance(eye, middle) / 2;
    // How many frames a fade out takes at this frame length: 0.1 / 0.02 = 5, so positions are
    // carried on by five frames' movement. Zero after a cut or in a frame without time.
    const float ahead = delta > 0 && !cut ? fadeOutSeconds / delta : 0.0f;
    const Vec3 eyeAhead = eye + (eye - lastEye_) * ahead;
    const Vec3 middleAhead = middle + (middle - lastTarget_) * ahead;
    lastEye_ = eye;
    lastTarget_ = middle;
    for (Prop& prop : faded_) {
        if (!prop.object || !prop.object->IsActive()) continue;
        const bool blocks = Blocks(prop, eye, middle) || Blocks(prop, eyeAhead, middleAhead);
        const float seconds = blocks ? fadeOutSeconds : fadeInSeconds;
        // At those numbers opacity falls by 0.02 / 0.1 = 0.2 a frame; a fade time of zero finishes
        // at once.
        const float opacity = MoveTowards(prop.opacity, blocks ? 0.0f : 1.0f, seconds > 0 ? delta / seconds : 1.0f);
        if (opacity != prop.opacity) Show(prop, opacity);
    }
}

void ClearSight::OnDisable() {
    for (Prop& prop : faded_) Show(prop, 1);
    faded_.clear();
}

bool ClearSight::Blocks(const Prop& prop, Vec3 eye, Vec3 middle) const {
    const Vec3 sight = middle - eye;
    // At least one step, or `along` would divide by zero when eye and target coincide.
    const int steps = std::max(1, CeilToInt(glm::length(sight) / kSightStep));
    const auto reaches = [&](const Bounds& bounds) {
        for (int i = 0; i <= steps && !bounds.Empty(); ++i) {
            const float along = static_cast<float>(i) / steps;
            const Vec3 point = eye + sight * along;
            // The radii blend along the line: from 0 at the eye to 3.5 at the target gives 1.75
            // halfway.
            const float reach = targetRadius * along + eyeRadius * (1 - along);
            if (glm::distance(point, glm::clamp(point, bounds.min, bounds.max)) <= reach) return true;
        }
        return false;
    };
    if (prop.boxes.empty()) {
        Bounds bounds;
        for (const FadedView& faded : prop.views) {
            if (faded.view) bounds.Include(faded.view->WorldBounds());
        }
        return reaches(bounds);
    }
    for (const Ref<SightBoxes>& boxes : prop.boxes) {
        if (!boxes) continue;
        const Mat4 toWorld = boxes->Object().WorldMatrix();
        for (const Bounds& box : boxes->boxes) {
            if (reaches(box.Transformed(toWorld))) return true;
        }
    }
    return false;
}

void ClearSight::Show(Prop& prop, float opacity) {
    // Read before the opacity is overwritten: only while the prop is whole does a view hold its
    // owner's material rather than the faded copy.
    const bool wasWhole = prop.opacity >= 1;
    prop.opacity = opacity;
    for (FadedView& faded : prop.views) {
        if (!faded.view) continue;
        // Its owner may have given it another material since, such as a tinted copy of its own.
        if (wasWhole && faded.view->material != faded.built) {
            faded.built = faded.view->material;
            faded.faded = nullptr;
        }
        faded.view->SetEnabled(opacity > 0);
        if (opacity >= 1) {
            faded.view->material = faded.built;
            continue;
        }
        if (!faded.faded) {
            faded.faded = MakeMaterial(*faded.built);
            // Opaque blending would ignore the alpha set below; other blends are kept.
            if (faded.faded->blend == Blend::Opaque) faded.faded->blend = Blend::Transparent;
        }
        // Scaled from the built alpha, not the last one, so that steps don't compound: 0.5 at
        // opacity 0.4 gives 0.2.
        faded.faded->color.a = faded.built->color.a * opacity;
        faded.view->material = faded.faded;
    }
    for (const Ref<Component>& other : prop.others) {
        if (other) dynamic_cast<Drawable&>(*other).shown = opacity;
    }
}

}  // namespace Engine
