/*
 * Holds the process-long owner, which is never destroyed, and the throw behind an empty Ref.
 */
#include "engine/core/owner.hpp"

#include <cstdlib>
#include <string>

#include <cxxabi.h>

namespace Engine {

const Owner& Forever() {
    static const Owner* const owner = new Owner;
    return *owner;
}

void ThrowEmptyRef(const std::type_info& type) {
    // The demangled name is malloc'ed, hence std::free; it is null on failure, and the raw name
    // serves.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    throw EmptyRefError(std::string("Used an empty reference: ") + (name ? name.get() : type.name()));
}

}  // namespace Engine
