#pragma once

#include <functional>
#include <vector>

#include "art/prelude.hpp"
#include "engine/render/mesh_view.hpp"

namespace Art {

/// Gives a car's pieces their fine meshes once a camera draws it from near by, and lets go of them when the car is
/// hidden. They are three times the size of the far ones, and most cars are only ever seen across the hall.
class CloseUp : public Component {
public:
    struct Piece {
        Ref<MeshView> view;  ///< Has its far mesh.
        std::function<MeshPtr()> nearMesh;
        float farFrom = 0;  ///< As `DetailLevel::fromDistance`.
    };

    float reach = 0;  ///< The detail distance of this object from which no piece is near.
    std::vector<Piece> pieces;

    /// Does it now, wherever the cameras are.
    void Load();

    void OnEnable() override;
    void OnDisable() override;

private:
    void LoadIfNear();
};

}  // namespace Art
