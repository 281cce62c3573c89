#pragma once

#include <optional>
#include <string_view>

namespace Game {

/// What a mission counts. Saved games know a kind by its name.
enum class DailyMissionType {
    SellCar,
    CollectCash,
    CompleteLevel,
    BuyRim,
    BuySpoiler,
    BuyWindow,
    BuyAnyCustomization,
    PlayBonusLevel,
    KeepCar,
    WinDragRace,
    PassPaintGate,
    PassWheelCoatingGate,
    UpgradeAny,
    UpgradeStartValue,
    UpgradeSellingMultiplier,
    GoToShowroom,
    UseSegway,
    ShowroomValue,   ///< A report sets the progress, where the other kinds add to it.
    ChangeGlove,     ///< Nothing reports it.
    PlayForMinutes,  ///< Counted in seconds, by the manager itself, in the hard slot.
    GetMaxPace,
    GetMaxAcceleration,
    GetCarWithWorth,
    UnlockShowroomSlot,
};

std::string_view NameOf(DailyMissionType type);
std::optional<DailyMissionType> DailyMissionTypeNamed(std::string_view name);

}  // namespace Game
