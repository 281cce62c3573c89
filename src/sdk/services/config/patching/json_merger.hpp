#pragma once

#include "sdk/services/config/patching/property_path.hpp"
#include "sdk/services/foundation/json.hpp"

namespace Tavrin::Sdk::Configuration {

class JsonBuilder {
public:
    /// The value wrapped in one object for each part of the path. Throws `std::invalid_argument` for an index.
    static Json CreateWithProperty(const PropertyPath& propertyPath, const Json& propertyValue);
};

/// Objects merge member by member, with names compared exactly; arrays, plain values and nulls replace.
/// Both forms answer false, and leave `target` alone, when it already equals what is offered.
class JsonMerger {
public:
    static bool Merge(Json& target, const Json& propertyValue, const PropertyPath& propertyPath);
    static bool Merge(Json& target, const Json& content);
};

}  // namespace Tavrin::Sdk::Configuration
