#include "sdk/services/foundation/json.hpp"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace Tavrin {
namespace {

void CheckLimits(std::string_view text, std::size_t mostMembers) {
    int depth = 0;
    std::size_t members = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            inString = c != '"';
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > kMaxJsonDepth) {
                throw std::runtime_error("JSON is nested deeper than " + std::to_string(kMaxJsonDepth) + " levels.");
            }
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == ':' && ++members > mostMembers) {
            throw std::runtime_error("JSON has more than " + std::to_string(mostMembers) + " members.");
        }
    }
}

}  // namespace

Json ParseJson(std::string_view text, std::size_t mostMembers) {
    CheckLimits(text, mostMembers);
    return Json::parse(text);
}

}  // namespace Tavrin
