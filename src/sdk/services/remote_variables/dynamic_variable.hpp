#pragma once

#include <string>
#include <string_view>

namespace ZizudaRovaz::Ostrand {

template <class T>
class DvrCollection;

/// The typed read of a remote variable; `T` is bool, int, double or std::string. Main thread only.
template <class T>
class DynamicVariable {
public:
    /// The value held for the key as a `T`, else the default; until the store is initialised, with a warning. A value
    /// delivered for the key that a `T` can't hold is logged once, with what this answers instead.
    static T Get(std::string_view key, const T& defaultValue);

    /// How the store files a value.
    static void Set(std::string_view key, const T& value);

    static Ostrand::DvrCollection<T>& DvrCollection();
};

extern template class DynamicVariable<bool>;
extern template class DynamicVariable<int>;
extern template class DynamicVariable<double>;
extern template class DynamicVariable<std::string>;

}  // namespace ZizudaRovaz::Ostrand

namespace Ostrand = ZizudaRovaz::Ostrand;
