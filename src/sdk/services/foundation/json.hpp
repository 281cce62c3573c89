#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Tavrin {

/// The SDK's JSON tree, which keeps members in order. Only declared here: include <nlohmann/json.hpp> to use one.
using Json = nlohmann::ordered_json;

/// Copying, comparing and printing a tree all recurse, so outside input must not choose the depth.
inline constexpr int kMaxJsonDepth = 64;

/// Throws a `std::exception` when the text is not JSON or nests deeper than `kMaxJsonDepth`.
Json ParseJson(std::string_view text);

}  // namespace Tavrin
