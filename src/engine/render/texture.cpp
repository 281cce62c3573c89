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
    if (paint_ && image_.Pixels().empty()) {
        image_ = paint_();
        if (image_.Width() != width_ || image_.Height() != height_) {
            const Image painted = std::exchange(image_, Image(width_, height_));
            image_.Paste(painted, 0, 0);
        }
    }
    return image_;
}

bool Texture::ReleasePixels() const {
    if (!paint_ || image_.Pixels().empty()) return false;
    image_ = Image();
    return true;
}

Rect Texture::UvOf(const PixelRect& pixels) const {
    const Vec2 size = Size();
    return {pixels.x / size.x, 1.0f - (pixels.y + pixels.height) / size.y, pixels.width / size.x,
            pixels.height / size.y};
}

void Texture::Write(const Image& patch, int x, int y) {
    GetImage();
    paint_ = nullptr;
    image_.Paste(patch, x, y);
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    recentWrites_.push_back({left, top, std::min(x + patch.Width(), image_.Width()) - left,
                             std::min(y + patch.Height(), image_.Height()) - top});
    if (recentWrites_.size() > kRememberedWrites) recentWrites_.pop_front();
    ++version_;
}

void Texture::SetImage(Image image) {
    image_ = image.Pixels().empty() ? Image(1, 1) : std::move(image);
    source_ = Source::Pixels;
    portrait_.reset();
    paint_ = nullptr;
    width_ = image_.Width();
    height_ = image_.Height();
    recentWrites_.clear();
    ++version_;
}

PixelRect Texture::ChangedSince(std::uint64_t version) const {
    const std::uint64_t missed = version_ - version;
    if (missed > recentWrites_.size()) return {0, 0, width_, height_};
    PixelRect changed;
    for (std::size_t i = recentWrites_.size() - missed; i < recentWrites_.size(); ++i) {
        changed = changed.Union(recentWrites_[i]);
    }
    return changed;
}

}  // namespace Engine
