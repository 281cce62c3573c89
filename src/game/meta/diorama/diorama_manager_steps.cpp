// Handing out build points, one step at a time.

#include <numeric>

#include "engine/core/log.hpp"
#include "game/meta/diorama/diorama_manager.hpp"

namespace Game {

void DioramaManager::GiveNextBuildPointsForFreeDiorama() {
    if (mode != DioramaMode::Free) return Log::Warning("Trying to give build points to a non-free diorama");
    if (CurrentDiorama().IsCompleted() && !HasMoreDioramas()) return Log::Info("No more dioramas");
    int& given = dioramaSave_.freeDioramaTotalSteps;
    // Past this limit the search for a step's place finds no level, and its indices fall back to
    // 0.
    if (given >= StepsBefore(static_cast<int>(dioramas.size()))) return Log::Info("No more free diorama steps");

    // The count before the increment is the index of the next step: after 4 steps, index 4 is the
    // fifth. `given` refers into the save, so `Save` below writes the raised count.
    const int cost = GetNextLevelStepCost(given++);
    Log::Info("Giving {} build points to free diorama", cost);
    // Added as doubles, because the sum of two ints could overflow.
    buildPoints->SetBuildPoints(ToInt(static_cast<double>(Balance()) + cost));
    Save();
}

int DioramaManager::GetNextLevelStepCost(int totalSteps) const {
    const StepPlace place = GetDioramaAndLevelIndicesFromTotalSteps(totalSteps);
    return configuration.dioramas.at(place.dioramaIndex).StepCost(place.levelIndex, place.step);
}

// Takes off each level's steps until the rest falls within one. With levels of 2 and 3 steps, then
// a diorama with one level of 4, a total of 6 leaves 4, then 1: diorama 1, level 0, step 1.
DioramaManager::StepPlace DioramaManager::GetDioramaAndLevelIndicesFromTotalSteps(int totalSteps) const {
    for (int diorama = 0; diorama < std::ssize(configuration.dioramas); ++diorama) {
        const std::vector<int>& steps = configuration.dioramas[diorama].levelSteps;
        for (int level = 0; level < std::ssize(steps); ++level) {
            if (totalSteps < steps[level]) return {diorama, level, totalSteps};
            totalSteps -= steps[level];
        }
    }
    return {.step = totalSteps};
}

void DioramaManager::GoToNextStep() {
    if (Balance() > 0) return Log::Info("Current step not completed");
    IncreaseCurrentStep();
    RefreshBuildPoints();
}

void DioramaManager::IncreaseCurrentStep() {
    int& step = dioramaSave_.currentStep;
    if (++step > CurrentEntry().levelSteps.at(dioramaSave_.currentLevel)) step = -1;
    Log::Info("Current diorama level step is {}", step);
}

void DioramaManager::RefreshBuildPoints() {
    // In `Free` the balance is the player's savings, which a step's cost must not overwrite.
    if (mode == DioramaMode::Free) return;
    const int step = dioramaSave_.currentStep;
    buildPoints->SetBuildPoints(step < 0 ? 0 : CurrentEntry().StepCost(dioramaSave_.currentLevel, step));
    Save();
}

int DioramaManager::GetCurrentDioramaStepsCount() const {
    if (mode == DioramaMode::ProgressOnOpen) {
        const auto first = CurrentEntry().levelSteps.begin();
        // Adds the finished levels to the steps of this one. In level 1, after a first level of 2
        // steps, a `currentStep` of 0 gives 1 + 2 = 3.
        return std::accumulate(first, first + dioramaSave_.currentLevel, dioramaSave_.currentStep + 1);
    }
    const int given = dioramaSave_.freeDioramaTotalSteps;
    // Looks up the last step given, not the next. If the first diorama has 5 steps and 5 are
    // given, the answer is 5 for that diorama, not 0 for the one after.
    return given == 0 ? 0 : given - StepsBefore(GetDioramaAndLevelIndicesFromTotalSteps(given - 1).dioramaIndex);
}

int DioramaManager::StepsBefore(int dioramaIndex) const {
    int steps = 0;
    for (int i = 0; i < dioramaIndex; ++i) steps += configuration.dioramas.at(i).TotalSteps();
    return steps;
}

}  // namespace Game
