#include "sdk/services/foundation/json.hpp"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace Tavrin {
namespace {

bool NestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            inString = c != '"';
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > kMaxJsonDepth) return true;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return false;
}

}  // namespace

Json ParseJson(std::string_view text) {
    if (NestsTooDeep(text)) {
        throw std::runtime_error("JSON is nested deeper than " + std::to_string(kMaxJsonDepth) + " levels.");
    }
    return Json::parse(text);
}

}  // namespace Tavrin
