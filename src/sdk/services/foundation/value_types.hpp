#pragma once

#include <cstdint>
#include <string>

namespace Tavrin {

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color32&) const = default;
};

/// A rectangle in whole pixels; `x` and `y` are its bottom left corner.
struct RectInt {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const RectInt&) const = default;
};

/// Margins. Held in a `std::optional` where a config may leave them out.
struct RectOffset {
    int top = 0, bottom = 0, right = 0, left = 0;
    bool operator==(const RectOffset&) const = default;
};

struct AssetReference {
    std::string assetGuid;
    bool operator==(const AssetReference&) const = default;
};

}  // namespace Tavrin
