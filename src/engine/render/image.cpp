/*
 * Converts colours to and from bytes, and makes, fills and saves pixel blocks held row by row from
 * the top. `Generate` and `Paste` keep their loops inside the image, because `At` checks nothing.
 * A uv counts from the bottom instead, so `Generate` flips y.
 */
#include "engine/render/image.hpp"

#include <algorithm>
#include <fstream>

#include <stb_image_write.h>

namespace Engine {
namespace {

// Rounds to the nearest step: 0.5 gives 127.5 + 0.5, so 128. NaN fails the comparison and becomes
// 0 without reaching the cast.
std::uint8_t ToByte(float channel) {
    return channel > 0.0f ? static_cast<std::uint8_t>(std::min(channel, 1.0f) * 255.0f + 0.5f) : 0;
}

}  // namespace

Pixel Pixel::From(const Color& color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

Color Pixel::ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

PixelRect PixelRect::Union(const PixelRect& other) const {
    // An empty rectangle must not stretch the result to its own corner.
    if (Empty()) return other;
    if (other.Empty()) return *this;
    const int left = std::min(x, other.x);
    const int top = std::min(y, other.y);
    return {left, top, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - top};
}

Image::Image(int width, int height, Pixel fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

Image Image::Generate(int width, int height, const std::function<Color(Vec2)>& shade) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.At(x, y) = Pixel::From(shade({(x + 0.5f) / width, 1.0f - (y + 0.5f) / height}));
        }
    }
    return image;
}

void Image::Paste(const Image& source, int left, int top) {
    const int right = std::min(width_, left + source.width_);
    const int bottom = std::min(height_, top + source.height_);
    // Starting at 0 for a negative corner skips the source's first pixels: with `left` at -2, x =
    // 0 reads source column 2.
    for (int y = std::max(top, 0); y < bottom; ++y) {
        for (int x = std::max(left, 0); x < right; ++x) At(x, y) = source.At(x - left, y - top);
    }
}

bool Image::WritePng(const std::filesystem::path& file) const {
    if (pixels_.empty()) return false;
    // Through a stream of our own, because stb's file writer does not report a failed write.
    std::ofstream stream(file, std::ios::binary);
    const auto write = [](void* context, void* data, int size) {
        static_cast<std::ofstream*>(context)->write(static_cast<const char*>(data), size);
    };
    const bool encoded = stbi_write_png_to_func(write, &stream, width_, height_, 4, pixels_.data(), width_ * 4) != 0;
    // Closing flushes what is still buffered, so that a failure there also shows in `good`.
    stream.close();
    return encoded && stream.good();
}

}  // namespace Engine
