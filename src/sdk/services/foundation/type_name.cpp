/*
 * Turns compiler type symbols into readable dotted names, from which the short names are cut.
 */
#include "sdk/services/foundation/type_name.hpp"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Tavrin {

std::string Demangle(const char* symbol) {
    // The demangler allocates its result with malloc, hence free, and returns null when it fails.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                          std::free);
    return readable ? readable.get() : symbol;
}

std::string FullTypeName(const std::type_info& type) {
    std::string name = Demangle(type.name());
    for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at)) name.replace(at, 2, ".");
    return name;
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // Searches back from the template arguments, whose own dots must not count: A.B<C.D> gives
    // B<C.D>. Without a '<' the whole name is searched.
    const auto lastDot = name.rfind('.', name.find('<'));
    return lastDot == std::string::npos ? name : name.substr(lastDot + 1);
}

}  // namespace Tavrin
