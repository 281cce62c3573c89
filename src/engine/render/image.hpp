#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

namespace Engine {

/// One sRGB pixel with straight (not premultiplied) alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(const Color& color);
    Color ToColor() const;
    bool operator==(const Pixel&) const = default;
};

/// A block of pixels, counted from the image's top left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
    PixelRect Union(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

/// A picture in main memory. Row 0 is the top row.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    /// Asks `shade` for the colour at each pixel's centre, given as a uv: (0, 0) is the bottom left.
    static Image Generate(int width, int height, const std::function<Color(Vec2 uv)>& shade);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Pixel& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const Pixel& At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const std::vector<Pixel>& Pixels() const { return pixels_; }

    /// Replaces pixels with `source`, whose corner lands on (left, top). What falls outside is dropped.
    void Paste(const Image& source, int left, int top);

    /// False when the file could not be written.
    [[nodiscard]] bool WritePng(const std::filesystem::path& file) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace Engine
