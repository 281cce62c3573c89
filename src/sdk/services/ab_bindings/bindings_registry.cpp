/*
 * Filters, orders and checks a list of bindings. Invalid ones are removed first, because the sort
 * calls `PropertyPath`, which throws on them. The rest are sorted by path length and added one by
 * one, each compared with those already kept: a duplicate is dropped with a warning, while an
 * overlap is only reported.
 */
#include "sdk/services/ab_bindings/bindings_registry.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace Tavrin::Sdk::OstrandConfiguration {

BindingsRegistry::BindingsRegistry(std::vector<ConfigBinding> bindings) {
    std::erase_if(bindings, [](const ConfigBinding& binding) { return !binding.IsValid(); });
    // Stable, so that of two bindings to one property, whose paths are equally long, the one given
    // first is added first and wins.
    std::ranges::stable_sort(bindings, {}, [](const auto& binding) { return binding.PropertyPath().parts.size(); });
    for (const ConfigBinding& binding : bindings) Add(binding);
}

bool BindingsRegistry::IsPrefixOf(const Configuration::PropertyPath& a, const Configuration::PropertyPath& b) {
    // The length test keeps `std::equal` inside `b`, and means that equal paths are not prefixes
    // of each other.
    return a.parts.size() < b.parts.size() && std::equal(a.parts.begin(), a.parts.end(), b.parts.begin());
}

void BindingsRegistry::Add(const ConfigBinding& binding) {
    const auto rival = std::ranges::find_if(sortedBindings_, [&](const ConfigBinding& earlier) {
        return earlier.configId == binding.configId && earlier.configPropertyPath == binding.configPropertyPath;
    });
    if (rival != sortedBindings_.end()) {
        return Engine::Log::Warning(
            "Varix parameter '{0}' and '{1}' are bound to the same config property '{2}.{3}'. "
            "The binding '{0}' will be ignored.",
            binding.varixVariableName, rival->varixVariableName, binding.configId, binding.configPropertyPath);
    }
    // Shorter paths have been added already, so testing in one direction is enough. Both bindings
    // are kept.
    for (const ConfigBinding& earlier : sortedBindings_) {
        if (earlier.configId != binding.configId || !IsPrefixOf(earlier.PropertyPath(), binding.PropertyPath()))
            continue;
        Engine::Log::Warning(
            "Inconsistent property binding detected. Varix parameter '{}' and '{}' modify overlapping config "
            "properties:\n'{}' and\n'{}'.",
            earlier.varixVariableName, binding.varixVariableName, earlier.configPropertyPath,
            binding.configPropertyPath);
    }
    sortedBindings_.push_back(binding);
}

}  // namespace Tavrin::Sdk::OstrandConfiguration
