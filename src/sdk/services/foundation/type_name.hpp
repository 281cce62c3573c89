#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Tavrin {

/// The readable form of a compiler's symbol; the symbol itself when it has none.
std::string Demangle(const char* symbol);

/// A class's namespaces and name joined by dots, such as "Tavrin.Sdk.Configuration.Config".
std::string FullTypeName(const std::type_info& type);

/// A class's name without its namespaces.
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string FullTypeName() {
    return FullTypeName(typeid(T));
}

}  // namespace Tavrin
