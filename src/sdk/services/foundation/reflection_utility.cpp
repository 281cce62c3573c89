/*
 * Keeps one process-wide list of registered classes and answers lookups, queries by base and
 * requests for instances from it. Add merges a repeated registration into the entry with the same
 * full name. Entries are not removed when their owner or application ends; queries by base and
 * creation check that instead. The list has no lock, so registration must not overlap with other
 * use.
 */
#include "sdk/services/foundation/reflection_utility.hpp"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "engine/core/runtime.hpp"

namespace Tavrin {
namespace {

std::uint64_t lastRegistration = 0;

// A deque keeps its elements in place as it grows.
std::deque<Type>& TypeCache() {
    static std::deque<Type> types;
    return types;
}

bool Passes(TypeKind kind, TypeFilters filters) {
    // True when adding the flag changes nothing: 3 has 1, but 2 does not, since 2 | 1 is 3.
    const auto has = [filters](TypeFilters flag) { return (filters | flag) == filters; };
    if (kind == TypeKind::Abstract) return has(TypeFilters::IncludeAbstract);
    if (kind == TypeKind::Interface) return has(TypeFilters::IncludeInterfaces);
    return true;
}

bool IsRunning(const Engine::Ref<const Engine::Owner>& application) {
    return application && Engine::Runtime::Exists() && application.Get() == &Engine::Runtime::Current();
}

/// Lets go of the factories that the running application registered when it ends, and of what they hold.
struct ApplicationClasses {
    ApplicationClasses() = default;
    ApplicationClasses(const ApplicationClasses&) = delete;
    ~ApplicationClasses() {
        for (Type& type : TypeCache()) {
            // The entry itself stays, as pointers to it may still be held. This needs the ending
            // application to count as the current one still, or IsRunning would pass over its
            // classes.
            if (type.application && IsRunning(*type.application)) type.create = nullptr;
        }
    }
};

}  // namespace

bool Type::IsOffered() const { return (!owner || *owner) && (!application || IsRunning(*application)); }

Type& ReflectionUtility::Add(Type type) {
    if (!type.owner && Engine::Runtime::Exists()) {
        // Called for its effect alone: the application then holds an ApplicationClasses, whose
        // destructor drops the factories.
        Engine::Service<ApplicationClasses>();
        type.application = Engine::Ref<const Engine::Owner>(Engine::Runtime::Current());
    }
    type.registration = ++lastRegistration;
    auto& types = TypeCache();
    const auto known = std::ranges::find(types, type.fullName, &Type::fullName);
    if (known == types.end()) return types.emplace_back(std::move(type));
    // What an ended owner or application registered gives way at once: its factory may reach into what that owned.
    const bool ended = !known->IsOffered();
    // A repeat without an owner leaves a live entry as it is. The three fields move together, so
    // an owner that takes over also clears the tie to an application. Kind, bases and former names
    // stay those of the first registration.
    if (ended || type.owner) {
        known->create = std::move(type.create);
        known->owner = std::move(type.owner);
        known->application = std::move(type.application);
    }
    // A revived entry goes to the end of the order, while a live one that is taken over keeps its
    // place.
    if (ended) known->registration = type.registration;
    return *known;
}

const Type* ReflectionUtility::GetType(std::string_view name) {
    const Type* renamed = nullptr;
    for (const Type& type : TypeCache()) {
        if (type.fullName == name) return &type;
        // Only a fallback, so the search goes on for a class that bears the name now. If several
        // once had it, the last in the list wins.
        if (std::ranges::count(type.formerNames, name) > 0) renamed = &type;
    }
    return renamed;
}

const Type* ReflectionUtility::GetType(const std::type_info& type) {
    const auto found = std::ranges::find(TypeCache(), std::type_index(type), &Type::id);
    return found != TypeCache().end() ? &*found : nullptr;
}

bool ReflectionUtility::InheritsOrImplements(const Type* type, std::type_index baseType) {
    return type != nullptr && type->bases.contains(baseType);
}

std::vector<const Type*> ReflectionUtility::GetImplementingTypes(std::type_index baseType, TypeFilters filters) {
    std::vector<const Type*> found;
    for (const Type& type : TypeCache()) {
        if (InheritsOrImplements(&type, baseType) && Passes(type.kind, filters) && type.IsOffered()) {
            found.push_back(&type);
        }
    }
    // List order is not enough: if entries 1 and 2 exist and the first is revived as 3, it keeps
    // its slot but must come after 2.
    std::ranges::stable_sort(found, {}, &Type::registration);
    return found;
}

Type::Instance ReflectionUtility::CreateInstance(const Type* type, std::type_index baseType) {
    if (!InheritsOrImplements(type, baseType)) return nullptr;
    if (!type->IsOffered()) throw std::logic_error("Type " + type->fullName + " has outlived what registered it.");
    if (!type->create) throw std::logic_error("Type " + type->fullName + " cannot be created without arguments.");
    const Type::Instance instance = type->create();
    // Shares ownership with the instance but points at its base part, which may lie at another
    // address under multiple inheritance. The caller's cast from void needs exactly that address.
    return {instance, type->bases.at(baseType)(instance.get())};
}

}  // namespace Tavrin
