#pragma once

#include <vector>

#include "engine/core/signal.hpp"
#include "engine/render/bounds.hpp"
#include "engine/scene/component.hpp"
#include "game/prelude.hpp"

namespace Game {

class DioramaLevelPropBase;

/// One stage of a diorama: a few props that fill together as build points are put in.
class DioramaLevel : public Component {
public:
    struct StepCost {
        int step = 0;  ///< Counted from 1 through the whole diorama.
        int cost = 0;
    };

    /// The last step that a level's points cover. Raised each time they are set, so it repeats.
    static inline Signal<DioramaLevel&, StepCost> StepCompleted;

    Bounds planeBounds;  ///< In the level's space: the box through which a prop's fill plane rises.
    std::vector<Ref<DioramaLevelPropBase>> props;
    Ref<SceneObject> buildPointsDestination;
    Ref<SceneObject> buildPointsPopupPosition;
    std::vector<StepCost> StepCosts;

    Signal<> onJustCompleted;  ///< By the player's building, not by loading.
    /// One of these two follows every change.
    Signal<> onCompleted, onNotCompleted;
    Signal<int> OnBuildPointsChanged;

    /// Centred in the world, and of the same size.
    Bounds PlaneBounds() const;
    int BuildPoints() const { return buildPoints_; }
    int BuildCost() const { return buildCost_; }
    void SetBuildCost(int cost);
    bool IsCompleted() const { return buildPoints_ == buildCost_; }

    /// Kept between 0 and the cost. Only `checkForCompleted` raises `onJustCompleted`.
    void SetBuildPoints(int amount, bool checkForCompleted);
    void AddBuildPoints(int amount, bool checkForCompleted);
    void Complete(bool checkForCompleted) { SetBuildPoints(buildCost_, checkForCompleted); }
    void NotCompleted() const { onNotCompleted.Emit(); }
    void Refresh();

private:
    void ReportStep();

    int buildPoints_ = 0;
    int buildCost_ = 100;
};

}  // namespace Game
