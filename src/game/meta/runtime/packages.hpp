#pragma once

#include "game/meta/runtime/meta_services.hpp"

namespace Game {

/// The meta-games that report package analytics. Saved flags are keyed by the ids, so their spelling is fixed.
inline const PackageInfo PackageInfo_TimeRace{"ZizudaRovaz.MetaSystems.TimeRace", "Time Race", "TimeRace", "3"};
inline const PackageInfo PackageInfo_Diorama{"ZizudaRovaz.MetaSytems.Diorama", "Diorama", "Diorama", "1"};

/// Provides the registry, and hooks the packages and the meta save into the runtime's start. Call before that start.
void InstallMetaRuntime();

}  // namespace Game
