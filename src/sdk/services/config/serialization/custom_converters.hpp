#pragma once

#include <vector>

#include "sdk/services/config/serialization/serialization_extensions.hpp"

namespace Tavrin::Sdk::Configuration {

/// The catalog's forms of colours, vectors, rectangles, margins and asset references.
///
/// A colour is written as "#RRGGBBAA" and read from that (alpha optional) or from an object. The others are objects,
/// of which a component that is absent or null keeps its value.
class CustomConverters {
public:
    static std::vector<JsonConverter> All();
};

}  // namespace Tavrin::Sdk::Configuration
