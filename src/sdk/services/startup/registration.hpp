#pragma once

namespace ZizudaRovaz::TavrinCorvel {

/// Puts every plug-in class that comes with the SDK into the `ReflectionUtility` registry.
void RegisterPlugIns();

}  // namespace ZizudaRovaz::TavrinCorvel
