#pragma once

namespace Platform {

/// Provides the runtime with the desktop's three ad plug-ins. No ad network is reached: the mediation plug-in serves
/// local placeholders that earn nothing, the pre-bid plug-in never has a bid, and the ad-quality plug-in passes
/// every ad.
void InstallDesktopAds();

}  // namespace Platform
