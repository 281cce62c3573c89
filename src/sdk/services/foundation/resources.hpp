#pragma once

#include <optional>
#include <string>

namespace Tavrin {

/// The text of assets/resources/<name>.json; none when the build has no such resource. Throws when it cannot be read.
std::optional<std::string> LoadTextResource(const std::string& name);

}  // namespace Tavrin
