#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/image.hpp"

namespace Engine {

struct Portrait;
class Texture;
using TexturePtr = std::shared_ptr<Texture>;

struct TextureOptions {
    bool repeat = false;  ///< Tiles outside uv 0 to 1; otherwise the edge is stretched.
    bool mipmaps = true;  ///< Turn off for atlases that change often.
    /// Only the alpha is read, as of glyphs' distances or a mask, so the texture and a renderer keep nothing else.
    /// Without mipmaps.
    bool alphaOnly = false;
};

/// A picture that surfaces and widgets show. It needs no graphics device: the renderer makes its own copy on first
/// use and drops it when the last `TexturePtr` goes. Uv (0, 0) is the bottom left.
class Texture {
public:
    enum class Source { Pixels, CameraTarget, Portrait };

    static TexturePtr FromImage(Image image, TextureOptions options = {});
    /// `paint` makes the pixels, at that size, when they are first read; a run without a screen never pays for them.
    /// It may run on any thread, so it must touch neither the scene nor a service.
    static TexturePtr Deferred(int width, int height, std::function<Image()> paint, TextureOptions options = {});
    /// Filled each frame by the camera whose `target` it is.
    static TexturePtr ForCamera(int width, int height);
    /// A picture of a model, drawn the first time it is shown and never before.
    static TexturePtr FromPortrait(int width, int height, Portrait portrait);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vec2 Size() const { return {width_, height_}; }
    Source GetSource() const { return source_; }
    const TextureOptions& Options() const { return options_; }
    /// Empty unless the source is `Pixels` and the texture keeps colours: one that `KeepsAlphaOnly` has only `Alpha`.
    const Image& GetImage() const;
    bool KeepsAlphaOnly() const { return options_.alphaOnly && !options_.mipmaps; }
    /// A byte for each pixel, row by row from the top, of a texture that `KeepsAlphaOnly`; else empty.
    std::span<const std::uint8_t> Alpha() const;
    /// Frees the pixels if they can be painted again, as those of a `Deferred` texture that was never written to can;
    /// `GetImage` then paints them anew. For a renderer that holds a copy of its own. True if they were freed.
    bool ReleasePixels() const;
    /// Null unless the source is `Portrait`.
    const Portrait* GetPortrait() const { return portrait_.get(); }

    /// The uv rectangle that shows `pixels`.
    Rect UvOf(const PixelRect& pixels) const;

    /// Pastes `patch` with its top left at (x, y); only that part is sent to the renderer again.
    void Write(const Image& patch, int x, int y);
    /// Replaces every pixel, and the size with them.
    void SetImage(Image image);

    /// Rises with every change.
    std::uint64_t Version() const { return version_; }
    /// The pixels that a copy made at `version` lacks.
    PixelRect ChangedSince(std::uint64_t version) const;

private:
    Texture(Source source, int width, int height, TextureOptions options);
    bool HasPixels() const { return !image_.Pixels().empty() || !alpha_.empty(); }
    /// As `image_`, or as `alpha_` alone.
    void Keep(Image image) const;

    Source source_;
    int width_;
    int height_;
    TextureOptions options_;
    mutable Image image_;
    mutable std::vector<std::uint8_t> alpha_;
    std::function<Image()> paint_;  ///< Until the pixels are changed.
    std::shared_ptr<const Portrait> portrait_;
    std::uint64_t version_ = 1;
    std::deque<PixelRect> recentWrites_;  ///< One for each of the latest versions, newest last.
};

}  // namespace Engine
