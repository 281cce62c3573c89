#pragma once

#include <string_view>

/// The tags by which the runner and what stands on its road know each other.
namespace Game::Tags {

inline constexpr std::string_view kRunner = "RunnerPlayerCollider";
inline constexpr std::string_view kGate = "Gate";
inline constexpr std::string_view kFinish = "Finish";
inline constexpr std::string_view kCoatingGate = "CoatingGate";
inline constexpr std::string_view kColorGate = "ColorGate";
inline constexpr std::string_view kCarCoatingGate = "CarCoatingGate";
inline constexpr std::string_view kRoadObstacle = "RoadObstacle";
inline constexpr std::string_view kChestKey = "ChestKey";
inline constexpr std::string_view kSpeedUp = "SpeedUpCollider";
inline constexpr std::string_view kSlowDown = "SlowDownCollider";
inline constexpr std::string_view kSlotMachine = "SlotMachine";

}  // namespace Game::Tags
