#pragma once

#include <string>

#include "sdk/prelude.hpp"

namespace ZizudaRovaz::TavrinCorvel {

/// Who is playing, as analytics and ads may know it. Main thread only: hand a worker the values it needs.
class Identifiers {
public:
    static constexpr const char* kEmptyId = "00000000-0000-0000-0000-000000000000";

    /// Loads or creates the player's id, and from then on follows the ads-tailoring consent.
    static void Initialize();
    static bool Initialized();

    /// The SDK's own id for the player, kept across runs; `kEmptyId` before `Initialize`.
    static std::string ZizudaRovazId();

    /// With `overridePlatformId`, `GetUserId` answers this id whatever the platform offers.
    static void SetZizudaRovazId(const std::string& customId, bool overridePlatformId = false);

    static std::string InstallId();
    static bool IsFreshInstall();  ///< True in the run that created the install id.
    static std::string DeviceId();

    /// The platform's advertising and vendor ids: `kEmptyId` on another platform, and without consent.
    static std::string Idfa();
    static std::string Idfv();
    static std::string Gaid();
    static std::string Asid();

    /// The advertising id, else the vendor id, else `ZizudaRovazId`.
    static std::string GetUserId();

    /// The next run makes new ids.
    static void ClearPersistentData();
};

}  // namespace ZizudaRovaz::TavrinCorvel
