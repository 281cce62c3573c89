#pragma once

#include <functional>
#include <span>
#include <vector>

#include "art/prelude.hpp"
#include "engine/render/mesh.hpp"

namespace Art {

/// A joint of a figure at rest, where no bone is turned. Parents come before their children.
struct Bone {
    const char* name = "";
    int parent = -1;
    Vec3 position{0};  ///< In the figure's space.
};
using Skeleton = std::vector<Bone>;

/// Each bone's turn against its parent, and where the first bone stands.
struct BodyPose {
    Vec3 position{0};
    std::vector<Quat> turns;

    static BodyPose Rest(const Skeleton& skeleton);
    bool operator==(const BodyPose&) const = default;
};

/// For each bone, what takes a point that it carries from the figure at rest to the figure in `pose`.
std::vector<Mat4> BoneMotions(const Skeleton& skeleton, const BodyPose& pose);

/// The two bones that carry a vertex.
struct Binding {
    int bone = 0;
    int other = 0;
    float otherShare = 0;
};

/// A mesh that bends with a skeleton, so that a whole figure is one draw call.
class Skin {
public:
    /// Adds a piece modelled on the figure at rest.
    void Add(const Mesh& piece, const std::function<Binding(Vec3)>& bind);
    void Add(const Mesh& piece, int bone);

    std::vector<Vertex> Bend(std::span<const Mat4> boneMotions) const;
    const std::vector<std::uint32_t>& Indices() const { return indices_; }

private:
    std::vector<PackedVertex> vertices_;
    std::vector<Binding> bindings_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace Art
