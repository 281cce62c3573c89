/*
 * Collects the JSON converters of the built-in rules and of the extensions found through
 * reflection, then finds the one for a member's type. Extensions are created first and their
 * converters are gathered from them, each list once, on first use. Reading and writing search the
 * converter list, whereas the support check asks the extensions themselves, so an extension has to
 * answer for the same types that it supplies converters for.
 */
#include "sdk/services/config/serialization/serialization_extensions.hpp"

#include <algorithm>

#include "engine/text/strings.hpp"
#include "sdk/prelude.hpp"
#include "sdk/services/config/serialization/custom_converters.hpp"
#include "sdk/services/config/serialization/plain_converters.hpp"
#include "sdk/services/foundation/reflection_utility.hpp"

namespace Tavrin::Sdk::Configuration {
namespace {

using Extension = std::shared_ptr<IConfigSerializationExtension>;

// A class is written as its full name; a name that nothing is registered under reads as null.
struct TypeJsonConverter {
    // Returns true even for a non-string or an unknown name, so the member is overwritten with the
    // lookup's result instead of keeping its old value.
    static bool Read(const Json& json, const Type*& type) {
        // What follows a comma names the class's module, which the registry does not need.
        const std::string name = json.is_string() ? json.get<std::string>() : "";
        // For "Game.Door, Main" the comma is at 8, leaving "Game.Door" cut to its first 8
        // characters, "Game.Doo" being 0 to 7 plus "r"; without a comma `find` gives `npos` and
        // the whole name is used.
        type = ReflectionUtility::GetType(Trim(std::string_view(name).substr(0, name.find(','))));
        return true;
    }

    static Json Write(const Type* type) { return type != nullptr ? Json(type->fullName) : Json(); }
};

template <class T>
JsonConverter AsNumber() {
    return JsonConverter::For<T, NumberConverter<T>>();
}

class BuiltInSerializationRules final : public IConfigSerializationExtension {
public:
    BuiltInSerializationRules() {
        // The custom converters are already in the list through the member's initialiser, so these
        // go behind them. The lookup takes the first match, and a custom converter thus wins over
        // a plain one for the same type.
        converters_.insert(converters_.end(),
                           {JsonConverter::For<const Type*, TypeJsonConverter>(),
                            JsonConverter::For<bool, FlagConverter>(), JsonConverter::For<std::string, TextConverter>(),
                            AsNumber<int>(), AsNumber<std::int64_t>(), AsNumber<float>(), AsNumber<double>()});
    }

    // Compares exact types: an enum or a `short` does not match through `int`.
    bool CanSerialize(std::type_index memberType) const override {
        return std::ranges::count(converters_, memberType, &JsonConverter::type) > 0;
    }

    std::vector<JsonConverter> CreateConverters() const override { return converters_; }

private:
    std::vector<JsonConverter> converters_ = CustomConverters::All();
};

std::vector<Extension> CreateExtensions() {
    // The built-in rules stand first, so their converters precede those of an extension for the
    // same type.
    std::vector<Extension> extensions{std::make_shared<BuiltInSerializationRules>()};
    for (const Type* type : ReflectionUtility::GetImplementingTypes<IConfigSerializationExtension>()) {
        // Caught inside the loop, so that one extension that cannot be made does not cost the
        // others.
        try {
            extensions.push_back(ReflectionUtility::CreateInstance<IConfigSerializationExtension>(type));
        } catch (const std::exception& error) {
            Engine::Log::Info("Failed to create instance of {}: {}", type->fullName, error.what());
        }
    }
    return extensions;
}

// The pointer leads into the static list, which does not change once built, so it stays valid
// after the return.
const JsonConverter* FindConverter(std::type_index type) {
    const auto& converters = SerializationExtensions::JsonConverters();
    const auto found = std::ranges::find(converters, type, &JsonConverter::type);
    return found != converters.end() ? &*found : nullptr;
}

}  // namespace

const std::vector<Extension>& SerializationExtensions::Extensions() {
    static const std::vector<Extension> extensions = CreateExtensions();
    return extensions;
}

const std::vector<JsonConverter>& SerializationExtensions::JsonConverters() {
    static const std::vector<JsonConverter> converters = [] {
        std::vector<JsonConverter> all;
        for (const Extension& extension : Extensions()) {
            std::ranges::copy(extension->CreateConverters(), std::back_inserter(all));
        }
        return all;
    }();
    return converters;
}

// An extension that throws counts as a "no", and the next one is still asked.
bool SerializationExtensions::IsTypeSupported(std::type_index memberType) {
    return std::ranges::any_of(Extensions(), [&](const Extension& extension) {
        try {
            return extension->CanSerialize(memberType);
        } catch (const std::exception&) {
            return false;
        }
    });
}

// `value` must point to an object of exactly `type`, because the converter casts the untyped
// pointer back to it. False also stands for a type without a converter.
bool SerializationExtensions::Read(std::type_index type, const Json& json, void* value) {
    const JsonConverter* converter = FindConverter(type);
    try {
        return converter != nullptr && converter->read(json, value);
    } catch (const std::exception&) {
        return false;  // An extension's converter choking on a value costs only that member.
    }
}

// Without a converter `json` stays as it was. Unlike in `Read`, a converter's exception reaches
// the caller.
void SerializationExtensions::Write(std::type_index type, Json& json, const void* value) {
    if (const JsonConverter* converter = FindConverter(type)) converter->write(json, value);
}

}  // namespace Tavrin::Sdk::Configuration
