#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Tavrin {

/// The SDK's JSON tree, which keeps members in order. Only declared here: include <nlohmann/json.hpp> to use one.
using Json = nlohmann::ordered_json;

/// Copying, comparing and printing a tree all recurse, so outside input must not choose the depth.
inline constexpr int kMaxJsonDepth = 64;

/// Throws a `std::exception` when the text is not JSON, nests deeper than `kMaxJsonDepth`, or has more than
/// `mostMembers` members in all its objects together.
Json ParseJson(std::string_view text, std::size_t mostMembers = SIZE_MAX);

}  // namespace Tavrin
