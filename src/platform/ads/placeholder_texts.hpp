#pragma once

#include <string>

#include "engine/core/runtime.hpp"
#include "engine/storage/data_node.hpp"
#include "platform/prelude.hpp"

namespace Platform {

/// The placeholder ads' texts in the device's language, or else in English.
inline DataNode PlaceholderTexts() {
    const DataNode languages = DataNode::Load("texts/placeholder_ads.json");
    const std::string language = Runtime::Current().Options().locale.substr(0, 2);
    return languages[languages.Has(language) ? language : "en"];
}

}  // namespace Platform
