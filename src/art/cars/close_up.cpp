/*
 * Swaps a car's pieces between far and near meshes: while enabled it checks before drawing whether
 * a camera is within reach, and OnDisable puts the far meshes back.
 */
#include "art/cars/close_up.hpp"

#include <algorithm>

#include "engine/core/runtime.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/detail_distance.hpp"
#include "engine/render/drawing_notice.hpp"

namespace Art {

void CloseUp::Load() {
    for (const auto& [view, nearMesh, farFrom] : pieces) {
        // Filled detailLevels mark a piece as done; without this test a second Load would store
        // the near mesh as the far one.
        if (!view || !view->detailLevels.empty()) continue;
        view->detailLevels = {{farFrom, view->mesh}};
        view->mesh = nearMesh();
    }
}

void CloseUp::OnEnable() { Service<DrawingNotice>().aboutToDraw.Connect(*this, &CloseUp::LoadIfNear); }

void CloseUp::OnDisable() {
    Service<DrawingNotice>().aboutToDraw.Disconnect(*this);
    for (const Piece& piece : pieces) {
        if (!piece.view || piece.view->detailLevels.empty()) continue;
        // The far mesh has to be taken out before the list is cleared, or it is lost.
        piece.view->mesh = piece.view->detailLevels.back().mesh;
        piece.view->detailLevels.clear();
    }
}

void CloseUp::LoadIfNear() {
    const auto isNear = [this](const Ref<Camera>& camera) { return DetailDistance(*camera, Object()) < reach; };
    if (std::ranges::any_of(Camera::All(), isNear)) Load();
}

}  // namespace Art
