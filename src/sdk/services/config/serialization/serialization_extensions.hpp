#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "sdk/services/foundation/json.hpp"

namespace Tavrin::Sdk::Configuration {

/// Reads and writes the values of one type.
struct JsonConverter {
    std::type_index type;
    bool (*read)(const Json& json, void* value);  ///< False, with the value untouched, when the JSON does not fit.
    void (*write)(Json& json, const void* value);

    /// Adapts a class with static `bool Read(const Json&, T&)` and `Json Write(const T&)`.
    template <class T, class Converter>
    static JsonConverter For() {
        return {typeid(T), [](const Json& json, void* value) { return Converter::Read(json, *static_cast<T*>(value)); },
                [](auto& json, const void* value) { json = Converter::Write(*static_cast<const T*>(value)); }};
    }
};

/// Teaches the config serializer further member types. Implementations are found through `ReflectionUtility`.
class IConfigSerializationExtension {
public:
    virtual ~IConfigSerializationExtension() = default;
    virtual bool CanSerialize(std::type_index memberType) const = 0;
    virtual std::vector<JsonConverter> CreateConverters() const = 0;
};

/// The built-in rules and every registered extension, gathered on first use.
class SerializationExtensions {
public:
    static const std::vector<std::shared_ptr<IConfigSerializationExtension>>& Extensions();
    static const std::vector<JsonConverter>& JsonConverters();

    /// A member of an unsupported type, such as a scene object, is neither read nor written.
    static bool IsTypeSupported(std::type_index memberType);

    static bool Read(std::type_index type, const Json& json, void* value);
    static void Write(std::type_index type, Json& json, const void* value);
};

}  // namespace Tavrin::Sdk::Configuration
