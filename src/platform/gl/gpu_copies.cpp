#include "platform/gl/gpu_copies.hpp"

#include <cstddef>
#include <vector>

namespace Platform {
namespace {

struct PackedVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Pixel color;
    Pixel surface;
};

void Upload(const Mesh& mesh, GpuMesh& copy) {
    std::vector<PackedVertex> packed;
    packed.reserve(mesh.Vertices().size());
    copy.glossy = false;
    for (const auto& [position, normal, uv, surface] : mesh.Vertices()) {
        packed.push_back({position, normal, uv, Pixel::From(surface.color),
                          Pixel::From({surface.gloss, surface.metal, surface.emission, surface.paint})});
        copy.glossy = copy.glossy || surface.gloss > 0.0f || surface.metal > 0.0f;
    }
    copy.indexCount = static_cast<GLsizei>(mesh.Indices().size());

    const GLenum usage = copy.version == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
    constexpr GLsizei kStride = sizeof(PackedVertex);
    glBindVertexArray(copy.layout);
    glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
    glBufferData(GL_ARRAY_BUFFER, packed.size() * kStride, packed.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh.Indices().size() * sizeof(std::uint32_t), mesh.Indices().data(), usage);
    DescribeAttribute(0, 3, GL_FLOAT, kStride, offsetof(PackedVertex, position));
    DescribeAttribute(1, 3, GL_FLOAT, kStride, offsetof(PackedVertex, normal));
    DescribeAttribute(2, 2, GL_FLOAT, kStride, offsetof(PackedVertex, uv));
    DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, kStride, offsetof(PackedVertex, color));
    DescribeAttribute(4, 4, GL_UNSIGNED_BYTE, kStride, offsetof(PackedVertex, surface));
    copy.version = mesh.Version();
}

/// Sends `area` of `image` to the bound texture, bottom row first and premultiplied.
void Upload(const Image& image, const PixelRect& area) {
    std::vector<Pixel> rows;
    rows.reserve(static_cast<std::size_t>(area.width) * area.height);
    for (int y = area.y + area.height - 1; y >= area.y; --y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            const Pixel pixel = image.At(x, y);
            const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
            rows.push_back({scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a});
        }
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, image.Height() - area.y - area.height, area.width, area.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, rows.data());
}

void Update(const Texture& texture, GpuTexture& copy) {
    glBindTexture(GL_TEXTURE_2D, copy.name);
    const bool hasPixels = texture.GetSource() == Texture::Source::Pixels;
    if (copy.width != texture.Width() || copy.height != texture.Height()) {
        copy.width = texture.Width();
        copy.height = texture.Height();
        const std::vector<Pixel> blank(hasPixels ? 0 : static_cast<std::size_t>(copy.width) * copy.height);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, copy.width, copy.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     hasPixels ? nullptr : blank.data());
        SetSampling(texture.Options().mipmaps, texture.Options().repeat);
    }
    const PixelRect changed = texture.ChangedSince(copy.version);
    if (hasPixels && !changed.Empty()) Upload(texture.GetImage(), changed);
    if (texture.Options().mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    copy.version = texture.Version();
}

}  // namespace

template <class Copy, class Source>
Copy& GpuCopies::Find(Table<Copy>& table, const std::shared_ptr<Source>& source) {
    const auto [place, added] = table.try_emplace(source.get());
    Entry<Copy>& entry = place->second;
    if (entry.source.expired()) {
        if (!added) entry.copy = {};  // A new source lives at a dead one's address.
        entry.source = source;
    }
    return entry.copy;
}

const GpuMesh& GpuCopies::Of(const MeshPtr& mesh) {
    GpuMesh& copy = Find(meshes_, mesh);
    if (copy.version != mesh->Version()) Upload(*mesh, copy);
    return copy;
}

GpuTexture& GpuCopies::Of(const TexturePtr& texture) {
    GpuTexture& copy = Find(textures_, texture);
    if (copy.version != texture->Version()) Update(*texture, copy);
    return copy;
}

void GpuCopies::FreeOrphans() {
    const auto orphaned = [](const auto& item) { return item.second.source.expired(); };
    std::erase_if(meshes_, orphaned);
    std::erase_if(textures_, orphaned);
}

}  // namespace Platform
