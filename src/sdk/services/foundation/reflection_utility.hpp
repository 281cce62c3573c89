#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/owner.hpp"
#include "sdk/services/foundation/type_name.hpp"

namespace Tavrin {

enum class TypeFilters { None = 0, IncludeAbstract = 1, IncludeInterfaces = 2 };

constexpr TypeFilters operator|(TypeFilters a, TypeFilters b) {
    return static_cast<TypeFilters>(static_cast<int>(a) | static_cast<int>(b));
}

enum class TypeKind { Concrete, Abstract, Interface };

/// What the registry knows of one class. Entries live as long as the process, so a `const Type*` never dangles.
struct Type {
    using Instance = std::shared_ptr<void>;

    std::type_index id;
    std::string fullName;
    TypeKind kind = TypeKind::Concrete;
    std::function<Instance()> create{};  ///< Empty when the registry cannot make the class.
    /// The class itself and each declared base, with the pointer conversion that leads there.
    std::map<std::type_index, void* (*)(void*)> bases{};
    std::vector<std::string> formerNames{};
    /// Set when the class was registered with an owner: it is offered only while that owner lives.
    std::optional<Engine::Ref<const Engine::Owner>> owner{};
    /// Set when the class was registered without an owner while an application ran: it is offered only to that
    /// application, which lets go of `create` as it ends, and the next one registers it anew.
    std::optional<Engine::Ref<const Engine::Owner>> application{};
    std::uint64_t registration = 0;  ///< Orders the answers to queries.

    bool IsOffered() const;

    /// Lets stored data go on naming the class after it was renamed.
    Type& FormerlyKnownAs(std::string previousName) {
        formerNames.push_back(std::move(previousName));
        return *this;
    }
};

/// The registry through which the SDK finds its plug-in classes. It is filled on the main thread before start-up and
/// only read afterwards. Queries answer in the order of registration. What the running application registers without
/// an owner is its own: an application made after it in the same process sees only what it registers itself, in its
/// own order, besides what was registered while no application ran.
class ReflectionUtility {
public:
    /// Declares `T` as an implementation of `Bases`, made with no arguments. A second registration changes nothing,
    /// unless the first one's owner or application has ended.
    template <class T, class... Bases>
    static Type& Register() {
        Type type = Describe<T, Bases...>();
        if constexpr (std::is_default_constructible_v<T>) type.create = [] { return std::make_shared<T>(); };
        return Add(std::move(type));
    }

    /// The same for a class whose constructor needs arguments.
    template <class T, class... Bases>
    static Type& Register(std::type_identity_t<std::function<std::shared_ptr<T>()>> factory) {
        Type type = Describe<T, Bases...>();
        type.create = std::move(factory);
        return Add(std::move(type));
    }

    /// The same for a class offered only while `owner` lives, such as one whose factory reaches into it. A later
    /// registration with an owner takes over the entry.
    template <class T, class... Bases>
    static Type& Register(const Engine::Owner& owner,
                          std::type_identity_t<std::function<std::shared_ptr<T>()>> factory) {
        Type type = Describe<T, Bases...>();
        type.create = std::move(factory);
        type.owner = Engine::Ref<const Engine::Owner>(owner);
        return Add(std::move(type));
    }

    template <class T, class... Bases>
    static Type& RegisterInterface() {
        Type type = Describe<T, Bases...>();
        type.kind = TypeKind::Interface;
        return Add(std::move(type));
    }

    /// The class of that full name, else the one that once had it, else null.
    static const Type* GetType(std::string_view name);
    static const Type* GetType(const std::type_info& type);

    static bool InheritsOrImplements(const Type* type, std::type_index baseType);

    static std::vector<const Type*> GetImplementingTypes(std::type_index baseType, TypeFilters filters);

    template <class Base>
    static std::vector<const Type*> GetImplementingTypes(TypeFilters filters = TypeFilters::None) {
        return GetImplementingTypes(typeid(Base), filters);
    }

    /// Null, with nothing constructed, when `type` is null or not a `Base`. Throws when the class cannot be made.
    template <class Base>
    static std::shared_ptr<Base> CreateInstance(const Type* type) {
        return std::static_pointer_cast<Base>(CreateInstance(type, typeid(Base)));
    }

    /// One new instance of every concrete implementation of `Base`.
    template <class Base>
    static std::vector<std::shared_ptr<Base>> CreateAll() {
        std::vector<std::shared_ptr<Base>> instances;
        for (const Type* type : GetImplementingTypes<Base>()) instances.push_back(CreateInstance<Base>(type));
        return instances;
    }

private:
    template <class T, class Base>
    static void* Upcast(void* object) {
        return static_cast<Base*>(static_cast<T*>(object));
    }

    template <class T, class... Bases>
    static Type Describe() {
        return {.id = typeid(T),
                .fullName = FullTypeName<T>(),
                .kind = std::is_abstract_v<T> ? TypeKind::Abstract : TypeKind::Concrete,
                .bases = {{typeid(T), &Upcast<T, T>}, {typeid(Bases), &Upcast<T, Bases>}...}};
    }

    static Type& Add(Type type);
    static Type::Instance CreateInstance(const Type* type, std::type_index baseType);
};

}  // namespace Tavrin
