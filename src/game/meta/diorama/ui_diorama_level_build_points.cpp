/*
 * Keeps a label in step with one level's build points: it listens to the level that it was given,
 * and rewrites the text at each change.
 */
#include "game/meta/diorama/ui_diorama_level_build_points.hpp"

namespace Game {

void UIDioramaLevelBuildPoints::SetLevel(Ref<DioramaLevel> level) {
    if (level_) level_->OnBuildPointsChanged.Disconnect(*this);
    level_ = std::move(level);
    if (level_) level_->OnBuildPointsChanged.Connect(*this, [this](int) { Refresh(); });
    Refresh();
}

void UIDioramaLevelBuildPoints::Refresh() {
    if (!level_) return;
    stringFast_.Clear();
    if (buildPointsMode == BuildPointsMode::Absolute) {
        stringFast_.Append(level_->BuildCost() - level_->BuildPoints());
    } else {
        // With 30 of 120 points this reads 25%, where the other mode reads 90.
        stringFast_.Append(RoundToInt(level_->BuildPoints() * 100.0f / level_->BuildCost())).Append("%");
    }
    buildPointsText->SetText(stringFast_.ToString());
    if (level_->IsCompleted()) SetActive(false);
}

}  // namespace Game
