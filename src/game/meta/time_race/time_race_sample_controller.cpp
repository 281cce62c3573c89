/*
 * Stands in for the game around the race: it keeps a level number in the store and calls the
 * manager in the order that it needs. `Init` comes before the first level start, and a level is
 * completed under its old number before the next one starts.
 */
#include "game/meta/time_race/time_race_sample_controller.hpp"

#include "engine/storage/key_value_store.hpp"
#include "game/core/hub/saved_values.hpp"

namespace Game {
namespace {

constexpr const char* kLevelKey = "TimeRace_Sample_Level";

int SampleLevel() { return Saved::Int(kLevelKey, 1, 1); }

}  // namespace

Routine TimeRaceSampleController::Begin() {
    for (int frame = 0; startsLate && frame < 2; ++frame) co_await NextFrame();
    SetLevel(SampleLevel());
    manager->Init(config);
    manager->SetRewardListener([sender = sendToWallet, paid = currency](int amount) { sender->Send(paid, amount); });
    manager->OnLevelStarted(SampleLevel());
}

void TimeRaceSampleController::CompleteLevel() {
    manager->OnLevelCompleted(SampleLevel());
    SetLevel(SampleLevel() + 1);
    manager->OnLevelStarted(SampleLevel());
}

void TimeRaceSampleController::Reset() {
    SetLevel(1);
    currency.SetValue(0);
    // Also wipes the level just saved, which then reads as its default of 1, the same as the label
    // shows. `ResetData` follows so that its fresh values stay.
    Store().DeleteAll();
    manager->ResetData();
}

void TimeRaceSampleController::SetLevel(int level) {
    Store().SetInt(kLevelKey, level);
    levelText->SetText(std::to_string(level));
}

}  // namespace Game
