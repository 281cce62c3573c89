/*
 * Works out how each bone moves its points from rest, and gathers mesh pieces whose vertices
 * follow one or two of those motions. Skin::Bend applies the matrices of BoneMotions to a copy,
 * leaving the stored resting vertices as they were.
 */
#include "art/people/skin.hpp"

namespace Art {

BodyPose BodyPose::Rest(const Skeleton& skeleton) {
    return {skeleton.front().position, std::vector<Quat>(skeleton.size(), kNoRotation)};
}

std::vector<Mat4> BoneMotions(const Skeleton& skeleton, const BodyPose& pose) {
    std::vector<Mat4> motions;
    for (const Bone& bone : skeleton) {
        // The number of motions made so far is the index of this bone.
        const Quat turn = pose.turns[motions.size()];
        Mat4 motion = glm::mat4_cast(turn);
        // Makes the bone turn about its own joint: the joint maps to itself or, for a bone without
        // a parent, to the pose's position.
        motion[3] = Vec4((bone.parent < 0 ? pose.position : bone.position) - turn * bone.position, 1);
        motions.push_back(bone.parent < 0 ? motion : motions[bone.parent] * motion);
    }
    return motions;
}

void Skin::Add(const Mesh& piece, const std::function<Binding(Vec3)>& bind) {
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    // After 100 stored vertices, a piece's index 0 becomes 100.
    for (const std::uint32_t index : piece.Indices()) indices_.push_back(first + index);
    for (const PackedVertex& vertex : piece.PackedVertices()) {
        vertices_.push_back(vertex);
        bindings_.push_back(bind(vertex.position));
    }
}

void Skin::Add(const Mesh& piece, int bone) {
    Add(piece, [bone](Vec3) { return Binding{bone}; });
}

std::vector<Vertex> Skin::Bend(std::span<const Mat4> boneMotions) const {
    std::vector<Vertex> bent;
    bent.reserve(vertices_.size());
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        const auto [bone, other, share] = bindings_[i];
        const Mat4 motion =
            share > 0 ? boneMotions[bone] * (1 - share) + boneMotions[other] * share : boneMotions[bone];
        Vertex& vertex = bent.emplace_back(vertices_[i].Unpack());
        vertex.position = motion * Vec4(vertex.position, 1);
        // The zero keeps translation out, and blended matrices can shorten a normal.
        vertex.normal = glm::normalize(Vec3(motion * Vec4(vertex.normal, 0)));
    }
    return bent;
}

}  // namespace Art
