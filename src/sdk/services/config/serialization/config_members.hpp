#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "sdk/services/config/config_attribute.hpp"
#include "sdk/services/config/serialization/json_access.hpp"
#include "sdk/services/config/serialization/serialization_extensions.hpp"
#include "sdk/services/foundation/reflection_utility.hpp"

namespace Tavrin::Sdk::Configuration {

/// How values of one type are read from and written to JSON. `Read` answers false, and leaves the value as it was,
/// when the JSON does not fit. This general form asks the converters; the forms below cover what is built of them.
template <class T>
struct Serializer {
    static bool Read(const Json& json, T& value) { return SerializationExtensions::Read(typeid(T), json, &value); }
    static void Write(Json& json, T& value) { SerializationExtensions::Write(typeid(T), json, &value); }
    static bool IsSupported() { return SerializationExtensions::IsTypeSupported(typeid(T)); }
};

template <class T>
bool ReadJson(const Json& json, T& value) {
    return Serializer<T>::Read(json, value);
}

template <class T>
void WriteJson(Json& json, T& value) {
    Serializer<T>::Write(json, value);
}

/// Handed to a record's `Describe`, which names each member that takes part. The same description reads and writes.
class ConfigMembers {
public:
    static ConfigMembers Reading(const Json& object) { return {&object, nullptr}; }
    static ConfigMembers Writing(Json& object) { return {nullptr, &object}; }

    /// A member that is absent, or whose value does not fit, keeps what it holds.
    template <class T>
    void Add(std::string_view name, T& member) {
        if constexpr (requires { Serializer<T>::IsSupported(); }) {
            if (!Serializer<T>::IsSupported()) return;
        }
        if (target_ != nullptr) {
            WriteJson(JsonAccess::AddMember(*target_, name), member);
        } else if (const Json* json = JsonAccess::FindMember(*source_, name)) {
            ReadJson(*json, member);
        }
    }

private:
    ConfigMembers(const Json* source, Json* target) : source_(source), target_(target) {}

    const Json* source_;
    Json* target_;
};

/// A record is filled in place. It may have `OnAfterDeserialize()` and `OnBeforeSerialize()`.
template <Described T>
struct Serializer<T> {
    static bool Read(const Json& json, T& value) {
        if (!JsonAccess::IsObject(json)) return false;
        auto members = ConfigMembers::Reading(json);
        value.Describe(members);
        if constexpr (requires { value.OnAfterDeserialize(); }) value.OnAfterDeserialize();
        return true;
    }
    static void Write(Json& json, T& value) {
        if constexpr (requires { value.OnBeforeSerialize(); }) value.OnBeforeSerialize();
        JsonAccess::MakeObject(json);
        auto members = ConfigMembers::Writing(json);
        value.Describe(members);
    }
};

/// An enumeration is written as its number. It can also be read by name, or by names joined with commas, once an
/// `EnumNames EnumNamesOf(TheEnum)` stands beside it.
template <class T>
requires std::is_enum_v<T>
struct Serializer<T> {
    static bool Read(const Json& json, T& value) {
        EnumNames names;
        if constexpr (requires { EnumNamesOf(value); }) names = EnumNamesOf(value);
        const std::optional<int> number = JsonAccess::ReadEnum(json, names);
        if (number) value = static_cast<T>(*number);
        return number.has_value();
    }
    static void Write(Json& json, T& value) {
        int number = static_cast<int>(value);
        WriteJson(json, number);
    }
};

template <class T>
struct Serializer<std::optional<T>> {
    static bool Read(const Json& json, std::optional<T>& value) {
        if (JsonAccess::IsNull(json)) {
            value.reset();
            return true;
        }
        T read = value.value_or(T{});
        if (!ReadJson(json, read)) return false;
        value = std::move(read);
        return true;
    }
    static void Write(Json& json, std::optional<T>& value) {
        if (value) WriteJson(json, *value);
    }
};

/// Collections are replaced whole; an element that does not fit is left out.
template <class Collection>
struct SequenceSerializer {
    using Element = typename Collection::value_type;

    static bool Read(const Json& json, Collection& value) {
        if (!JsonAccess::IsArray(json)) return false;
        value.clear();
        for (const Json* item : JsonAccess::Elements(json)) {
            Element element{};
            if (ReadJson(*item, element)) value.insert(value.end(), std::move(element));
        }
        return true;
    }
    static void Write(Json& json, Collection& value) {
        JsonAccess::MakeArray(json);
        for (Element element : value) WriteJson(JsonAccess::AddElement(json), element);
    }
};

template <class T>
struct Serializer<std::vector<T>> : SequenceSerializer<std::vector<T>> {};

template <class T>
struct Serializer<std::set<T>> : SequenceSerializer<std::set<T>> {};

template <class T, class Order>
struct Serializer<std::map<std::string, T, Order>> {
    static bool Read(const Json& json, std::map<std::string, T, Order>& value) {
        if (!JsonAccess::IsObject(json)) return false;
        value.clear();
        for (const auto& [key, item] : JsonAccess::Members(json)) {
            T element{};
            if (ReadJson(*item, element)) value.emplace(key, std::move(element));
        }
        return true;
    }
    static void Write(Json& json, std::map<std::string, T, Order>& value) {
        JsonAccess::MakeObject(json);
        for (auto& [key, element] : value) WriteJson(JsonAccess::AddMember(json, key), element);
    }
};

/// A member that may hold a subclass, named by "$type". Only a class registered as a `T` is ever created, and
/// `T::Describe` must be virtual.
template <Described T>
struct Serializer<std::shared_ptr<T>> {
    static constexpr std::string_view kTypeMember = "$type";

    static bool Read(const Json& json, std::shared_ptr<T>& value) {
        if (JsonAccess::IsNull(json)) {
            value.reset();
            return true;
        }
        std::shared_ptr<T> object = ObjectFor(json, value);
        if (!object || !ReadJson(json, *object)) return false;
        value = std::move(object);
        return true;
    }
    static void Write(Json& json, std::shared_ptr<T>& value) {
        if (!value) return;
        T& object = *value;
        if (typeid(object) != typeid(T)) {
            std::string name = FullTypeName(typeid(object));
            WriteJson(JsonAccess::AddMember(json, kTypeMember), name);
        }
        WriteJson(json, object);
    }

private:
    static std::shared_ptr<T> ObjectFor(const Json& json, const std::shared_ptr<T>& existing) {
        if (const Json* name = JsonAccess::FindMember(json, kTypeMember)) {
            const Type* type = nullptr;
            ReadJson(*name, type);
            return type != nullptr && type->create ? ReflectionUtility::CreateInstance<T>(type) : nullptr;
        }
        if constexpr (std::is_default_constructible_v<T>) {
            if (!existing) return std::make_shared<T>();
        }
        return existing;
    }
};

}  // namespace Tavrin::Sdk::Configuration
