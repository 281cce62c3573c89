#pragma once

#include <vector>

#include "sdk/services/ab_bindings/config_binding.hpp"

namespace Tavrin::Sdk::OstrandConfiguration {

/// The valid bindings, shortest path first, so that a member is patched after the property that holds it. Of two
/// bindings to one property the first is kept.
class BindingsRegistry {
public:
    explicit BindingsRegistry(std::vector<ConfigBinding> bindings = {});

    const std::vector<ConfigBinding>& SortedBindings() const { return sortedBindings_; }

    /// Whether `b` leads to something strictly inside `a`.
    static bool IsPrefixOf(const Configuration::PropertyPath& a, const Configuration::PropertyPath& b);

private:
    void Add(const ConfigBinding& binding);

    std::vector<ConfigBinding> sortedBindings_;
};

}  // namespace Tavrin::Sdk::OstrandConfiguration
