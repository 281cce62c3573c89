/*
 * Carries a prop's fill share to its materials, either as the share itself or as a world height
 * within the level's box, according to the property each material has.
 */
#include "game/meta/diorama/diorama_level_prop.hpp"

#include "engine/scene/scene_object.hpp"

namespace Game {

void DioramaLevelPropBase::SetFillAmount(float fillAmount) {
    fillAmount_ = fillAmount;
    OnFillAmountChanged(fillAmount);
}

DioramaLevel& DioramaLevelPropBase::Level() {
    if (!level) level = Object().GetInAncestors<DioramaLevel>();
    return *level;
}

void DioramaLevelPropModel::OnFillAmountChanged(float fillAmount) {
    for (const auto& view : renderers) {
        if (view->material->Has("_FillAmount")) {
            view->OwnMaterial().SetFloat("_FillAmount", fillAmount);
        } else if (view->material->Has("_PlanePosition")) {
            const Bounds box = Level().PlaneBounds();
            // With a box from y 2 to y 6, a share of 0.25 puts the plane at 3. The clamp keeps it
            // from leaving the box.
            const float height = Lerp(box.min.y, box.max.y, Clamp01(fillAmount));
            view->OwnMaterial().SetVector("_PlanePosition", {box.Centre().x, height, box.Centre().z, 0});
        }
    }
}

}  // namespace Game
