#pragma once

#include "art/diorama/diorama_plan.hpp"
#include "game/meta/diorama/diorama_manager.hpp"
#include "scenes/prelude.hpp"

namespace Scenes {

/// A diorama with its levels, at the origin of `stage`.
Diorama& BuildDiorama(SceneObject& stage, const DioramaPlan& plan);
/// Its sky, as a child of something that stands where the camera does.
void BuildDioramaBackground(SceneObject& parent, const DioramaPlan& plan);

/// The controls, without any title yet.
UIDioramaPanel& BuildDioramaPanel(SceneObject& content);
/// A ribbon, and a star for each level.
void AddDioramaTitle(UIDioramaPanel& panel, const Diorama& diorama, const std::string& titleKey);
UIDioramaRewardPopup& BuildDioramaRewardPopup(SceneObject& parent);

}  // namespace Scenes
