#pragma once

#include "engine/ui/label.hpp"
#include "game/meta/diorama/diorama_level.hpp"
#include "sdk/services/utility/string_fast.hpp"

namespace Game {

/// The tag over a level that says how far it is built. It hides itself when the level is complete.
class UIDioramaLevelBuildPoints : public Component {
public:
    enum class BuildPointsMode {
        Percentage,  ///< Of the cost.
        Absolute,    ///< The points still missing.
    };

    Ref<Label> buildPointsText;
    BuildPointsMode buildPointsMode = BuildPointsMode::Percentage;

    const Ref<DioramaLevel>& Level() const { return level_; }
    void SetLevel(Ref<DioramaLevel> level);
    void Refresh();

    void OnEnable() override { Refresh(); }

private:
    Ref<DioramaLevel> level_;
    Tavrin::StringFast stringFast_;
};

}  // namespace Game
