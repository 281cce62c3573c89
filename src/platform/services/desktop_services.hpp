#pragma once

namespace Platform {

/// Gives the SDK the facts of this device, and the desktop's stand-ins for a phone's services: a consent form, and
/// advertising ids and push notifications that report they are unavailable. Call it before the runtime starts.
void InstallDesktopServices();

}  // namespace Platform
