/*
 * Provides the registry with its game info at once, and leaves the rest to three load phases:
 * packages register first, then the meta save is made, and the registry starts after the first
 * scene.
 */
#include "game/meta/runtime/packages.hpp"

#include "engine/core/runtime.hpp"
#include "game/meta/runtime/game_save.hpp"

namespace Game {

void InstallMetaRuntime() {
    Runtime& runtime = Runtime::Current();
    runtime.Provide(std::make_shared<MetaServices>()).gameInfo = std::make_unique<MyGameInfo>();
    runtime.On(LoadPhase::Earliest).Connect(runtime, [] {
        MetaServices::ResetInstance();
        MetaServices::RegisterPackage(PackageInfo_TimeRace);
        MetaServices::RegisterPackage(PackageInfo_Diorama);
    });
    runtime.On(LoadPhase::BeforeFirstScene).Connect(runtime, &GameSave::Create);
    runtime.On(LoadPhase::AfterFirstScene).Connect(runtime, &MetaServices::Init);
}

}  // namespace Game
