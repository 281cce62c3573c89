/*
 * Keeps one device copy for each mesh or texture, found by its source's address and compared by
 * version. `Of` looks the copy up with `Find`, sends the source through `Upload` or `Update` when
 * the versions differ, and stamps the copy with the time that `FreeUnused` last stored. Pictures
 * are turned bottom row first and premultiplied on the way, then either patched in strips or sent
 * whole with their mipmaps. What is sent and freed adds up in `turnover_`. OpenGL objects are made
 * and deleted along with the table's entries, so the context must be current throughout.
 */
#include "platform/gl/gpu_copies.hpp"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {
namespace {

void Upload(const Mesh& mesh, GpuMesh& copy) {
    const std::span<const PackedVertex> vertices = mesh.PackedVertices();
    // Gloss or metal.
    const auto shiny = [](const PackedVertex& vertex) { return vertex.surface.r > 0 || vertex.surface.g > 0; };
    copy.glossy = std::ranges::any_of(vertices, shiny);

    // Version 0 marks a copy not yet filled. A mesh that is sent a second time is expected to
    // change again, so its buffers are then declared dynamic.
    const GLenum usage = copy.version == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
    constexpr GLsizei kStride = sizeof(PackedVertex);
    // The vertex array comes first because it records the index buffer bound below, and each
    // attribute records the vertex buffer bound when it is described.
    glBindVertexArray(copy.layout);
    glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices);
    // The mesh stores its indices in one of several widths. The visitor is compiled for each, and
    // the element size selects the type that the draw call must name later.
    const std::size_t indexBytes = std::visit(
        [&](const auto& indices) {
            using Index = typename std::decay_t<decltype(indices)>::value_type;
            copy.indexType = sizeof(Index) == sizeof(std::uint16_t) ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
            copy.indexCount = static_cast<GLsizei>(indices.size());
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(Index), indices.data(), usage);
            return indices.size() * sizeof(Index);
        },
        mesh.StoredIndices());
    DescribeAttribute(0, 3, GL_FLOAT, kStride, offsetof(PackedVertex, position));
    DescribeAttribute(1, 4, GL_INT_2_10_10_10_REV, kStride, offsetof(PackedVertex, normal));
    DescribeAttribute(2, 2, GL_FLOAT, kStride, offsetof(PackedVertex, uv));
    DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, kStride, offsetof(PackedVertex, color));
    DescribeAttribute(4, 4, GL_UNSIGNED_BYTE, kStride, offsetof(PackedVertex, surface));
    copy.version = mesh.Version();
    copy.bytes = vertices.size_bytes() + indexBytes;
}

/// `area` of `image` as OpenGL wants it: bottom row first and premultiplied.
Image ForDevice(const Image& image, const PixelRect& area) {
    Image rows(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            // Counts rows from the area's end: with a height of 3, row 0 of the result reads the
            // area's row 2.
            const Pixel pixel = image.At(area.x + x, area.y + area.height - 1 - y);
            // Adding 127 rounds to the nearest value: 200 at alpha 128 gives (25600 + 127) / 255 =
            // 100. Full alpha leaves a channel as it was.
            const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
            rows.At(x, y) = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
        }
    }
    return rows;
}

Image Halved(const Image& image) {
    Image half(std::max(image.Width() / 2, 1), std::max(image.Height() / 2, 1));
    // Of an odd number of rows or columns the middle one is left out, which keeps the picture centred.
    const auto pairAt = [](int index, int halfCount, int count) {
        // Five columns become two: index 0 reads columns 0 and 1, index 1 reads 3 and 4. A side of
        // one pixel pairs that pixel with itself, so a long thin picture can go on halving along
        // its other side.
        const int first = 2 * index + (count > 1 && 2 * index >= halfCount ? count % 2 : 0);
        return std::pair(first, std::min(first + 1, count - 1));
    };
    for (int y = 0; y < half.Height(); ++y) {
        const auto [top, bottom] = pairAt(y, half.Height(), image.Height());
        for (int x = 0; x < half.Width(); ++x) {
            const auto [left, right] = pairAt(x, half.Width(), image.Width());
            const Pixel a = image.At(left, top), b = image.At(right, top);
            const Pixel c = image.At(left, bottom), d = image.At(right, bottom);
            const auto mean = [](int sum) { return static_cast<std::uint8_t>((sum + 2) / 4); };
            half.At(x, y) = {mean(a.r + b.r + c.r + d.r), mean(a.g + b.g + c.g + d.g), mean(a.b + b.b + c.b + d.b),
                             mean(a.a + b.a + c.a + d.a)};
        }
    }
    return half;
}

/// Each pixel of the result blends the four of `image` nearest to its centre.
Image Stretched(const Image& image, IVec2 size) {
    const auto source = [](int index, int count, int sourceCount) {
        // Maps the centre of a result pixel to a place among the source's centres. From 3 pixels
        // to 4, index 1 lands at 1.5 * 3 / 4 - 0.5 = 0.625, which blends pixels 0 and 1 with a
        // weight of 0.625 on the second. The clamp keeps the outer pixels from reading beyond the
        // edge.
        const float place = std::clamp((index + 0.5f) * sourceCount / count - 0.5f, 0.0f, sourceCount - 1.0f);
        const int first = static_cast<int>(place);
        return std::tuple(first, std::min(first + 1, sourceCount - 1), place - first);
    };
    Image stretched(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        const auto [top, bottom, down] = source(y, size.y, image.Height());
        for (int x = 0; x < size.x; ++x) {
            const auto [left, right, across] = source(x, size.x, image.Width());
            const auto channel = [&](std::uint8_t Pixel::*of) {
                const float upper = Lerp<float>(image.At(left, top).*of, image.At(right, top).*of, across);
                const float lower = Lerp<float>(image.At(left, bottom).*of, image.At(right, bottom).*of, across);
                // The cast cuts off the fraction, so half is added to round.
                return static_cast<std::uint8_t>(Lerp(upper, lower, down) + 0.5f);
            };
            stretched.At(x, y) = {channel(&Pixel::r), channel(&Pixel::g), channel(&Pixel::b), channel(&Pixel::a)};
        }
    }
    return stretched;
}

/// `area` of a texture's `alpha`, bottom row first.
std::vector<std::uint8_t> AlphaForDevice(std::span<const std::uint8_t> alpha, int width, const PixelRect& area) {
    std::vector<std::uint8_t> rows;
    rows.reserve(static_cast<std::size_t>(area.width) * area.height);
    for (int y = area.y + area.height - 1; y >= area.y; --y) {
        const auto row = alpha.begin() + static_cast<std::ptrdiff_t>(y) * width + area.x;
        rows.insert(rows.end(), row, row + area.width);
    }
    return rows;
}

/// Sends `area` of `texture`'s pixels to the bound texture, in strips so that a large one needs no large copy.
void Patch(const Texture& texture, const PixelRect& area) {
    constexpr int kStripHeight = 64;
    if (area.Empty()) return;
    // Rows of single bytes are packed tight.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // An area 300 rows high goes out as four strips of 64 rows and one of 44.
    for (int top = area.y, end = area.y + area.height; top < end; top += kStripHeight) {
        const PixelRect strip{area.x, top, area.width, std::min(kStripHeight, end - top)};
        // The image counts rows from the top and OpenGL from the bottom. In a texture 300 high,
        // the strip at the top with 64 rows starts at 300 - 0 - 64 = 236.
        const GLint y = texture.Height() - top - strip.height;
        if (texture.KeepsAlphaOnly()) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, strip.x, y, strip.width, strip.height, GL_ALPHA, GL_UNSIGNED_BYTE,
                            AlphaForDevice(texture.Alpha(), texture.Width(), strip).data());
        } else {
            glTexSubImage2D(GL_TEXTURE_2D, 0, strip.x, y, strip.width, strip.height, GL_RGBA, GL_UNSIGNED_BYTE,
                            ForDevice(texture.GetImage(), strip).Pixels().data());
        }
    }
    // Back to OpenGL's default, so that later uploads don't inherit the tight packing.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

/// Answers the bytes sent, and those of pixels that the texture let go of once they were.
std::size_t Update(const Texture& texture, GpuTexture& copy) {
    const int width = texture.Width(), height = texture.Height();
    const TextureOptions& options = texture.Options();
    const bool hasPixels = texture.GetSource() == Texture::Source::Pixels;
    // A new copy has a size of 0 by 0, so its first update counts as a resize too and sets the
    // sampling and the storage.
    const bool resized = copy.width != width || copy.height != height;
    const IVec2 stored = DeviceSize({width, height}, options);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (resized) SetSampling(options.mipmaps, options.repeat);
    if (!hasPixels) {
        // Only makes room, for a picture that doesn't come from pixels. The size is already the
        // device's, and `DeviceSize` leaves such a size unchanged.
        FillTexture(Image(stored.x, stored.y), options);
    } else if (options.mipmaps) {
        // Every smaller level derives from the whole picture, so a change anywhere sends all of it
        // again.
        FillTexture(ForDevice(texture.GetImage(), {0, 0, width, height}), options);
    } else {
        if (resized && texture.KeepsAlphaOnly()) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, width, height, 0, GL_ALPHA, GL_UNSIGNED_BYTE, nullptr);
        } else if (resized) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        }
        // Needs the version of the last upload, so `copy.version` may be updated only afterwards.
        Patch(texture, texture.ChangedSince(copy.version));
    }
    copy.width = width;
    copy.height = height;
    copy.version = texture.Version();
    constexpr std::size_t kPixelBytes = 4;
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    const std::size_t devicePixels = static_cast<std::size_t>(stored.x) * stored.y;
    const std::size_t pixelBytes = texture.KeepsAlphaOnly() && hasPixels ? 1 : kPixelBytes;
    // Each level has a quarter of the pixels of the one before, so a full chain adds about a
    // third: 256 by 256 takes 262144 bytes for the first level and 349525 in all.
    copy.bytes = options.mipmaps ? kPixelBytes * devicePixels * 4 / 3 : pixelBytes * pixels;
    // A painted picture can be painted again should the copy ever be freed.
    return copy.bytes + (hasPixels && texture.ReleasePixels() ? pixelBytes * pixels : 0);
}

}  // namespace

IVec2 DeviceSize(IVec2 pixels, const TextureOptions& options) {
    constexpr int kMostStretched = 256;
    // A mipmapped 100 by 60 picture becomes 128 by 64, while 300 by 40 stays as it is. The limit
    // is itself a power of two, so no stretched side exceeds it.
    if (!options.mipmaps || options.repeat || std::max(pixels.x, pixels.y) > kMostStretched) return pixels;
    return {std::bit_ceil(static_cast<unsigned>(pixels.x)), std::bit_ceil(static_cast<unsigned>(pixels.y))};
}

// Left to a software rasteriser, mipmaps cost it several shaders to compile and a wait for its threads.
void FillTexture(Image rows, const TextureOptions& options) {
    const IVec2 size = DeviceSize({rows.Width(), rows.Height()}, options);
    if (size != IVec2(rows.Width(), rows.Height())) rows = Stretched(rows, size);
    for (int level = 0;; ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, rows.Width(), rows.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     rows.Pixels().data());
        // The chain must reach a single pixel, or OpenGL treats the mipmapped texture as
        // incomplete. From 128 by 64 that makes eight levels.
        if (!options.mipmaps || rows.Pixels().size() <= 1) return;
        rows = Halved(rows);
    }
}

template <class Copy, class Source>
Copy& GpuCopies::Find(Table<Copy>& table, const std::shared_ptr<Source>& source) {
    const auto [place, added] = table.try_emplace(source.get());
    Entry<Copy>& entry = place->second;
    // The weak pointer of an entry just added is empty and so counts as expired, which lets one
    // test cover new entries and stale ones.
    if (entry.source.expired()) {
        // Assigning swaps the OpenGL names into the temporary, which deletes the old objects at
        // the end of the statement. The version falls back to 0 with the rest.
        if (!added) entry.copy = {};  // A new source lives at a dead one's address.
        entry.source = source;
    }
    return entry.copy;
}

const GpuMesh& GpuCopies::Of(const MeshPtr& mesh) {
    GpuMesh& copy = Find(meshes_, mesh);
    copy.lastDrawn = now_;
    if (copy.version != mesh->Version()) {
        Upload(*mesh, copy);
        turnover_ += copy.bytes;
    }
    return copy;
}

GpuTexture& GpuCopies::Of(const TexturePtr& texture) {
    GpuTexture& copy = Find(textures_, texture);
    copy.lastDrawn = now_;
    // Binds the texture only when there is something to send, so a caller can't rely on it being
    // bound afterwards.
    if (copy.version != texture->Version()) turnover_ += Update(*texture, copy);
    return copy;
}

void GpuCopies::FreeUnused(double now) {
    // Sending a mesh again takes a moment. A picture costs more to paint or draw again, and what has been shown once,
    // such as a menu's icons, is likely to be shown again. Counted in time, not in frames drawn, so that what is kept
    // doesn't depend on the frame rate.
    constexpr double kMeshSecondsKept = 3;
    constexpr double kTextureSecondsKept = 10;
    // Stored before the sweep, and then used by `Of` as the time of drawing until the next call.
    now_ = now;
    const auto freeUnused = [this](auto& table, double secondsKept) {
        std::erase_if(table, [&](const auto& item) {
            const auto& [source, copy] = item.second;
            // A mesh last drawn at second 10 is still kept at 13 and goes at the first call after
            // that.
            const bool unused = source.expired() || now_ - copy.lastDrawn > secondsKept;
            // Counted here because erasing the entry destroys the copy along with its size.
            if (unused) turnover_ += copy.bytes;
            return unused;
        });
    };
    freeUnused(meshes_, kMeshSecondsKept);
    freeUnused(textures_, kTextureSecondsKept);
}

}  // namespace Platform
