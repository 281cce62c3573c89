/*
 * Holds a picture's pixels, painting them on first reading if they were deferred, and records
 * which parts change so that a copy elsewhere can catch up. Reading goes through `GetImage`, which
 * fills the mutable `image_` or `alpha_` by way of `Keep`. Each change raises `version_`, and
 * `ChangedSince` turns a copy's older version into the rectangle it still needs.
 */
#include "engine/render/texture.hpp"

#include <algorithm>
#include <utility>

#include "engine/render/model.hpp"

namespace Engine {
namespace {
constexpr std::size_t kRememberedWrites = 64;
}

Texture::Texture(Source source, int width, int height, TextureOptions options)
    : source_(source), width_(std::max(width, 1)), height_(std::max(height, 1)), options_(options) {}

TexturePtr Texture::FromImage(Image image, TextureOptions options) {
    TexturePtr texture(new Texture(Source::Pixels, 1, 1, options));
    texture->SetImage(std::move(image));
    return texture;
}

TexturePtr Texture::Deferred(int width, int height, std::function<Image()> paint, TextureOptions options) {
    TexturePtr texture(new Texture(Source::Pixels, width, height, options));
    texture->paint_ = std::move(paint);
    return texture;
}

TexturePtr Texture::ForCamera(int width, int height) {
    return TexturePtr(new Texture(Source::CameraTarget, width, height, {.mipmaps = false}));
}

TexturePtr Texture::FromPortrait(int width, int height, Portrait portrait) {
    TexturePtr texture(new Texture(Source::Portrait, width, height, {}));
    texture->portrait_ = std::make_shared<Portrait>(std::move(portrait));
    return texture;
}

const Image& Texture::GetImage() const {
    if (paint_ && !HasPixels()) {
        Image painted = paint_();
        // A painter that returns another size is cropped or padded from the top left, so the
        // pixels agree with `width_` and `height_`.
        if (painted.Width() != width_ || painted.Height() != height_) {
            Image sized(width_, height_);
            sized.Paste(painted, 0, 0);
            painted = std::move(sized);
        }
        Keep(std::move(painted));
    }
    return image_;
}

std::span<const std::uint8_t> Texture::Alpha() const {
    GetImage();
    return alpha_;
}

void Texture::Keep(Image image) const {
    if (!KeepsAlphaOnly()) {
        image_ = std::move(image);
        return;
    }
    alpha_.resize(image.Pixels().size());
    std::ranges::transform(image.Pixels(), alpha_.begin(), &Pixel::a);
}

bool Texture::ReleasePixels() const {
    if (!paint_ || !HasPixels()) return false;
    image_ = Image();
    // `clear` would keep the memory; swapping with an empty vector gives it up.
    std::vector<std::uint8_t>().swap(alpha_);
    return true;
}

Rect Texture::UvOf(const PixelRect& pixels) const {
    // Pixel rows count from the top and uv from the bottom: in a texture 100 high, y = 10 and
    // height 20 give a uv y of 0.7.
    const Vec2 size = Size();
    return {pixels.x / size.x, 1.0f - (pixels.y + pixels.height) / size.y, pixels.width / size.x,
            pixels.height / size.y};
}

void Texture::Write(const Image& patch, int x, int y) {
    // Paints first, so that the patch lands on the finished picture, and then drops the painter,
    // whose next run would lose the patch.
    GetImage();
    paint_ = nullptr;
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    const int right = std::min(x + patch.Width(), width_);
    const int bottom = std::min(y + patch.Height(), height_);
    if (!KeepsAlphaOnly()) {
        image_.Paste(patch, x, y);
    } else {
        for (int row = top; row < bottom; ++row) {
            for (int column = left; column < right; ++column)
                alpha_[static_cast<std::size_t>(row) * width_ + column] = patch.At(column - x, row - y).a;
        }
    }
    recentWrites_.push_back({left, top, right - left, bottom - top});
    if (recentWrites_.size() > kRememberedWrites) recentWrites_.pop_front();
    ++version_;
}

void Texture::SetImage(Image image) {
    // Keeps the size at least 1 by 1, as the constructor does, so `UvOf` never divides by zero.
    if (image.Pixels().empty()) image = Image(1, 1);
    source_ = Source::Pixels;
    portrait_.reset();
    paint_ = nullptr;
    width_ = image.Width();
    height_ = image.Height();
    Keep(std::move(image));
    recentWrites_.clear();
    ++version_;
}

PixelRect Texture::ChangedSince(std::uint64_t version) const {
    const std::uint64_t missed = version_ - version;
    // At version 9 a copy made at 7 has missed 2 writes and gets the union of the last two. One
    // that predates the remembered writes, or a `SetImage`, takes the whole texture.
    if (missed > recentWrites_.size()) return {0, 0, width_, height_};
    PixelRect changed;
    for (std::size_t i = recentWrites_.size() - missed; i < recentWrites_.size(); ++i) {
        changed = changed.Union(recentWrites_[i]);
    }
    return changed;
}

}  // namespace Engine
