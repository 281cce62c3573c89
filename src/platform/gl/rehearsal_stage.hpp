#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/frame_plan.hpp"
#include "platform/gl/gpu_copies.hpp"

namespace Platform {

/// What a software rasteriser tells one kind of drawing apart by, as one line of text, so that a helper can draw that
/// kind with pictures and meshes of its own that only look like the frame's. Two draws of one kind have one line.
struct RehearsalStage {
    enum class Kind { Solid, Blended, Caster, Sky, World, Screen };

    Kind kind = Kind::Solid;
    int samples = 1;      ///< Of the target drawn into.
    bool shadow = false;  ///< The view casts shadows.
    bool fog = false;     ///< A list in the world that fog covers.
    // A mesh's.
    int blend = 0;
    int shading = 0;
    bool twoSided = false;
    bool metal = false;
    bool glossy = false;
    bool cut = false;
    bool ghost = false;
    bool points = false;
    // A list's.
    int mode = 0;
    bool clip = false;
    bool depthTest = false;
    std::string texture = "-";  ///< The kind of picture, as `KindOfPicture` says.
    std::string pattern = "-";  ///< Of a mesh's pattern or a list's mask.

    static RehearsalStage OfMesh(Kind kind, const MeshDraw& draw, const GpuMesh& mesh, const ViewPlan& view,
                                 int samples);
    static RehearsalStage OfList(const DrawStyle& style, const ListDraw* world, const ViewPlan* view, int samples);

    std::string ToLine() const;
    static std::optional<RehearsalStage> FromLine(std::string_view line);

    /// What `Draw` draws: a view of a mesh, the sky or a list in the world, or the interface's style.
    ViewPlan View() const;
    MeshDraw Mesh() const;
    DrawStyle Style() const;
    /// Into a small target of its own, on the context current on this thread.
    void Draw() const;
};

/// Whether it repeats, has mipmaps, keeps only its alpha, and each side is a power of two on the device.
std::string KindOfPicture(const TexturePtr& texture);

}  // namespace Platform
