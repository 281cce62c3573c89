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

    /// Whatever else the rasteriser keys on that is yes or no, as flags.
    enum Flag : unsigned {
        kShadow = 1u << 0,  ///< The view casts shadows.
        kFog = 1u << 1,     ///< A list in the world that fog covers.
        // A mesh's: its material's sides and metal paint, the gloss of its vertices, a cut, a ghost, point lights.
        kTwoSided = 1u << 2,
        kMetal = 1u << 3,
        kGlossy = 1u << 4,
        kCut = 1u << 5,
        kGhost = 1u << 6,
        kPoints = 1u << 7,
        // A list's: a clip, a depth test.
        kClip = 1u << 8,
        kDepthTest = 1u << 9,
        kEveryFlag = (1u << 10) - 1,
    };

    Kind kind = Kind::Solid;
    int samples = 1;  ///< Of the target drawn into.
    unsigned flags = 0;
    int blend = 0;              ///< A mesh's.
    int shading = 0;            ///< A mesh's.
    int mode = 0;               ///< A list's.
    std::string texture = "-";  ///< The kind of picture, as `KindOfPicture` says.
    std::string pattern = "-";  ///< Of a mesh's pattern or a list's mask.

    bool Has(Flag flag) const { return (flags & flag) != 0; }
    void Set(Flag flag, bool on) { flags = on ? flags | flag : flags & ~flag; }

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
