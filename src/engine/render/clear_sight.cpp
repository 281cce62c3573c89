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
    faded_.clear();
    for (const Ref<SceneObject>& object : props) {
        if (!object) continue;
        Prop& prop = faded_.emplace_back(Prop{object, {}, {}});
        for (MeshView* view : object->GetAllInTree<MeshView>()) {
            if (view->IsEnabled()) prop.views.push_back({view, view->material, nullptr});
        }
        for (Component* component : object->GetAllInTree<Component>()) {
            if (component->IsEnabled() && dynamic_cast<Drawable*>(component)) prop.others.emplace_back(component);
        }
    }
}

void ClearSight::OnLateFrame() {
    if (!target) return;
    const Vec3 eye = Object().Position();
    const float delta = Time::Delta(TimeBase::Unscaled);
    const float moved = glm::distance(eye, lastEye_);
    // A camera that jumps further than this has cut to another view rather than swung.
    const bool cut = moved > glm::distance(eye, target->Position()) / 2;
    const float lead = delta > 0 && !cut ? moved / delta * fadeOutSeconds : 0.0f;
    lastEye_ = eye;
    for (Prop& prop : faded_) {
        if (!prop.object) continue;
        const bool blocks = Blocks(prop, eye, lead);
        const float seconds = blocks ? fadeOutSeconds : fadeInSeconds;
        const float opacity = MoveTowards(prop.opacity, blocks ? 0.0f : 1.0f, seconds > 0 ? delta / seconds : 1.0f);
        if (opacity != prop.opacity) Show(prop, opacity);
    }
}

void ClearSight::OnDisable() {
    for (Prop& prop : faded_) Show(prop, 1);
    faded_.clear();
}

bool ClearSight::Blocks(const Prop& prop, Vec3 eye, float lead) const {
    Bounds bounds;
    for (const FadedView& faded : prop.views) {
        if (faded.view) bounds.Include(faded.view->WorldBounds());
    }
    if (bounds.Empty()) return false;
    const Vec3 sight = target->Position() - eye;
    const int steps = std::max(1, CeilToInt(glm::length(sight) / kSightStep));
    for (int i = 0; i <= steps; ++i) {
        const float along = static_cast<float>(i) / steps;
        const Vec3 point = eye + sight * along;
        const float reach = targetRadius * along + lead * (1 - along);
        if (glm::distance(point, glm::clamp(point, bounds.min, bounds.max)) <= reach) return true;
    }
    return false;
}

void ClearSight::Show(Prop& prop, float opacity) {
    prop.opacity = opacity;
    for (FadedView& faded : prop.views) {
        if (!faded.view) continue;
        faded.view->SetEnabled(opacity > 0);
        if (opacity >= 1) {
            faded.view->material = faded.built;
            continue;
        }
        if (!faded.faded) {
            faded.faded = MakeMaterial(*faded.built);
            if (faded.faded->blend == Blend::Opaque) faded.faded->blend = Blend::Transparent;
        }
        faded.faded->color.a = faded.built->color.a * opacity;
        faded.view->material = faded.faded;
    }
    for (const Ref<Component>& other : prop.others) {
        if (other) other->SetEnabled(opacity >= 1);
    }
}

}  // namespace Engine
