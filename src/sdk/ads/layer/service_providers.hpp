#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sdk/services/foundation/reflection_utility.hpp"

namespace Tavrin::Sdk::Ads {

/// A module that offers one or more services. One object serves all that it offers.
class IServiceModule {
public:
    virtual ~IServiceModule() = default;
};

template <class Offered>
class IServiceProvider : public virtual IServiceModule {
public:
    std::shared_ptr<Offered> GetService() const { return service; }

protected:
    /// Set by the module's constructor.
    std::shared_ptr<Offered> service;
};

/// Chooses among the registered modules that offer a service.
class CrossModuleServiceProvider {
public:
    /// By the module's full type name. The default is 0; of equals, the first registered wins.
    void SetPriority(const std::string& typeName, int priority) { priorities_[typeName] = priority; }

    /// Null when no module that offers it can be created.
    template <class Offered>
    std::shared_ptr<Offered> GetService() {
        using Provider = IServiceProvider<Offered>;
        if (Best<Provider>() == nullptr) CreateModules<Provider>();
        const Provider* best = Best<Provider>();
        return best != nullptr ? best->GetService() : nullptr;
    }

private:
    template <class Provider>
    void CreateModules() {
        for (const Type* type : ReflectionUtility::GetImplementingTypes<Provider>()) {
            try {
                modules_.push_back(ReflectionUtility::CreateInstance<Provider>(type));
            } catch (const std::exception&) {
                // A module whose plug-in this platform lacks is simply not on offer.
            }
        }
    }

    template <class Provider>
    const Provider* Best() const {
        const Provider* best = nullptr;
        for (const auto& module : modules_) {
            const auto* candidate = dynamic_cast<const Provider*>(module.get());
            if (candidate && (!best || PriorityOf(*candidate) > PriorityOf(*best))) best = candidate;
        }
        return best;
    }

    int PriorityOf(const IServiceModule& module) const {
        const auto entry = priorities_.find(FullTypeName(typeid(module)));
        return entry != priorities_.end() ? entry->second : 0;
    }

    std::vector<std::shared_ptr<IServiceModule>> modules_;
    std::map<std::string, int> priorities_;
};

}  // namespace Tavrin::Sdk::Ads
