/*
 * Turns a kind of mission into the name that saved games use, and back, through one table read in
 * both directions. The enum's value is the index, so both lists must keep the same order: the
 * static assert compares only their lengths, and two swapped names would still compile.
 */
#include "game/ui/missions/daily_mission_type.hpp"

#include <algorithm>

namespace Game {
namespace {

// clang-format off
constexpr std::string_view kNames[] = {
    "SellCar", "CollectCash", "CompleteLevel", "BuyRim", "BuySpoiler", "BuyWindow", "BuyAnyCustomization",
    "PlayBonusLevel", "KeepCar", "WinDragRace", "PassPaintGate", "PassWheelCoatingGate", "UpgradeAny",
    "UpgradeStartValue", "UpgradeSellingMultiplier", "GoToShowroom", "UseSegway", "ShowroomValue", "ChangeGlove",
    "PlayForMinutes", "GetMaxPace", "GetMaxAcceleration", "GetCarWithWorth", "UnlockShowroomSlot"};
// clang-format on
static_assert(std::size(kNames) == static_cast<std::size_t>(DailyMissionType::UnlockShowroomSlot) + 1);

}  // namespace

std::string_view NameOf(DailyMissionType type) { return kNames[static_cast<int>(type)]; }

// A name that isn't in the table gives nullopt. "CollectCash" is found at index 1, which is the
// enumerator's own value.
std::optional<DailyMissionType> DailyMissionTypeNamed(std::string_view name) {
    const auto* found = std::ranges::find(kNames, name);
    if (found == std::end(kNames)) return std::nullopt;
    return static_cast<DailyMissionType>(found - kNames);
}

}  // namespace Game
