/*
 * Reduces different spellings of a variable's name to one table key.
 */
#include "sdk/services/remote_variables/dvr_collection.hpp"

#include "engine/text/strings.hpp"

namespace ZizudaRovaz::Ostrand {

std::string NormalizeKey(std::string_view key) {
    constexpr std::string_view kLegacyPrefixes[] = {"B_", "I_", "F_", "S_"};

    std::string upper = Engine::ToUpper(key);
    for (const std::string_view prefix : kLegacyPrefixes) {
        // Only one prefix is removed: "b_i_speed" becomes "I_SPEED".
        if (upper.starts_with(prefix)) return upper.substr(prefix.size());
    }
    return upper;
}

}  // namespace ZizudaRovaz::Ostrand
