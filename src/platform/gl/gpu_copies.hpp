#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>

#include "engine/render/mesh.hpp"
#include "engine/render/texture.hpp"
#include "platform/gl/gl_object.hpp"
#include "platform/prelude.hpp"

namespace Platform {

struct GpuMesh {
    GlVertexArray layout;
    GlBuffer vertices;
    GlBuffer indices;
    GLsizei indexCount = 0;
    GLenum indexType = GL_UNSIGNED_SHORT;
    bool glossy = false;   ///< Some vertex has gloss or metal.
    double lastDrawn = 0;  ///< In seconds of the real clock.
    std::uint64_t version = 0;
    std::size_t bytes = 0;  ///< Of the device's memory.
};

struct GpuTexture {
    GlTexture name;
    int width = 0;
    int height = 0;
    std::uint64_t version = 0;
    bool drawn = false;    ///< A portrait's picture is in it.
    double lastDrawn = 0;  ///< In seconds of the real clock.
    std::size_t bytes = 0;
};

/// The size of the device's copy of a picture `pixels` in size. A mipmapped picture of at most 256 pixels a side that
/// doesn't repeat is stretched to powers of two: a software rasteriser compiles a shader again for each mix of sides
/// that are and are not, and the levels of such sides halve evenly. A larger one would cost more in bytes than in
/// compiling.
IVec2 DeviceSize(IVec2 pixels, const TextureOptions& options);

/// Replaces the pixels of the bound texture, at `DeviceSize`. `rows` are premultiplied, the bottom one first.
void FillTexture(Image rows, const TextureOptions& options);

/// The graphics device's copies of meshes and textures: made on first use, kept up to date, freed after their source
/// or once long out of sight. A texture made again is painted or drawn again.
class GpuCopies {
public:
    const GpuMesh& Of(const MeshPtr& mesh);
    /// Its colours are premultiplied by alpha. Changes the texture bound to the active unit.
    GpuTexture& Of(const TexturePtr& texture);
    bool Has(const TexturePtr& texture) const { return textures_.contains(texture.get()); }

    /// Once a frame, before the others, with the real clock's seconds. Frees the copies whose source is gone, and
    /// those long out of sight.
    void FreeUnused(double now);
    int Count() const { return static_cast<int>(meshes_.size() + textures_.size()); }
    /// The bytes of copies sent and freed since the last call, and of pictures freed once sent: a measure of what
    /// the heap has taken and returned.
    std::size_t TakeTurnover() { return std::exchange(turnover_, 0); }

private:
    template <class Copy>
    struct Entry {
        std::weak_ptr<const void> source;
        Copy copy;
    };
    template <class Copy>
    using Table = std::unordered_map<const void*, Entry<Copy>>;

    template <class Copy, class Source>
    static Copy& Find(Table<Copy>& table, const std::shared_ptr<Source>& source);

    Table<GpuMesh> meshes_;
    Table<GpuTexture> textures_;
    double now_ = 0;
    std::size_t turnover_ = 0;
};

}  // namespace Platform
