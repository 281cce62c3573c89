#pragma once

namespace Platform {

/// In a build that looks for leaks at exit, keeps the graphics driver loaded until then: once it is unloaded, what
/// its globals hold looks leaked. Call it with a context open. In other builds it does nothing.
void KeepDriverForLeakCheck();

}  // namespace Platform
