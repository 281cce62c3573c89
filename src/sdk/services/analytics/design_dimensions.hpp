#pragma once

#include <optional>
#include <string>

namespace ZizudaRovaz::TavrinCorvel {

/// What a design event may carry beside its name. Empty keys are left out.
struct DesignDimensions {
    std::string key1{};
    std::string key2{};
    std::string key3{};
    std::string key4{};
    std::string key5{};
    std::optional<float> score{};
};

}  // namespace ZizudaRovaz::TavrinCorvel
