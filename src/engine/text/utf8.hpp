#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Each byte that belongs to no valid sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);

}  // namespace Engine
