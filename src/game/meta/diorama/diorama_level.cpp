/*
 * Keeps a level's build points, shows them as the fill of its props and reports the step they have
 * reached. Every change of points goes through SetBuildPoints. The cost has to be set before the
 * points, because they are capped by it.
 */
#include "game/meta/diorama/diorama_level.hpp"

#include <optional>

#include "engine/scene/scene_object.hpp"
#include "game/meta/diorama/diorama_level_prop.hpp"

namespace Game {

Bounds DioramaLevel::PlaneBounds() const {
    // Only the centre goes through the object's transform; the size is used as it is.
    const Vec3 centre = Object().ToWorld(planeBounds.Centre());
    const Vec3 half = planeBounds.Size() / 2.0f;
    return {centre - half, centre + half};
}

void DioramaLevel::SetBuildCost(int cost) {
    buildCost_ = cost;
    Refresh();
}

void DioramaLevel::SetBuildPoints(int amount, bool checkForCompleted) {
    // The inner max keeps the upper limit from falling below 0, which std::clamp does not allow.
    buildPoints_ = std::clamp(amount, 0, std::max(buildCost_, 0));
    Refresh();
    OnBuildPointsChanged.Emit(buildPoints_);
    ReportStep();
    if (checkForCompleted && IsCompleted()) onJustCompleted.Emit();
}

void DioramaLevel::AddBuildPoints(int amount, bool checkForCompleted) {
    // Adding in double keeps the sum of two large ints from overflowing.
    SetBuildPoints(ToInt(static_cast<double>(buildPoints_) + amount), checkForCompleted);
}

void DioramaLevel::Refresh() {
    const float fill = buildCost_ > 0 ? static_cast<float>(buildPoints_) / buildCost_ : 0;
    for (const auto& prop : props) prop->SetFillAmount(fill);
    (IsCompleted() ? onCompleted : onNotCompleted).Emit();
}

void DioramaLevel::ReportStep() {
    std::optional<StepCost> covered;
    int total = 0;
    for (const StepCost& step : StepCosts) {
        total += step.cost;
        // With steps of 4, 4 and 3, a balance of 9 covers the second, as the totals are 4, 8 and
        // 11. Only the last step covered is reported, even when several were passed at once.
        if (total > buildPoints_) break;
        covered = step;
    }
    if (covered) StepCompleted.Emit(*this, *covered);
}

}  // namespace Game
