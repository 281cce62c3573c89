// Taking the configuration, and restoring the dioramas from the save.

#include "engine/core/log.hpp"
#include "engine/storage/data_node.hpp"
#include "game/meta/diorama/diorama_manager.hpp"
#include "game/meta/diorama/ui_diorama_panel.hpp"
#include "game/meta/runtime/meta_services.hpp"
#include "game/meta/runtime/packages.hpp"

namespace Game {
namespace {

/// Far above anything that can be earned, with room to add a step.
constexpr int kMostBalance = 1'000'000'000;

int LevelCount(const DioramaConfiguration::Entry& entry) { return static_cast<int>(entry.levelCosts.size()); }

}  // namespace

bool DioramaManager::DioramaComparer::operator()(const Ref<Diorama>& a, const Ref<Diorama>& b) const {
    // With two entries, an unlisted diorama ranks -1, a listed one 0 or 1, and an empty reference
    // 2.
    const auto rank = [&entries = configuration.dioramas](const Ref<Diorama>& diorama) {
        if (!diorama) return std::ssize(entries);
        const auto entry = std::ranges::find(entries, diorama->Name(), &DioramaConfiguration::Entry::dioramaName);
        return entry == entries.end() ? -1 : entry - entries.begin();
    };
    return rank(a) < rank(b);
}

void DioramaManager::Initialize(bool enable, int startLevel, DioramaMode newMode, std::string_view configJson) {
    Log::Info("Initializing Diorama Manager with config: {}", Log::Outside(configJson));
    // Starts as a copy of the configuration in force, so after a failed parse that is what gets
    // passed on.
    DioramaConfiguration config = configuration;
    try {
        config = DioramaConfiguration::Parse(configJson);
    } catch (const DataError& error) {
        Log::Error("{}; the default is used.", error.what());
    }
    Initialize(enable, startLevel, newMode, config);
}

void DioramaManager::Initialize(bool enable, int startLevel, DioramaMode newMode, const DioramaConfiguration& config) {
    if (initialized_) return;
    // Checked before anything is assigned, so a refused configuration leaves the present one
    // whole.
    if (CanUse(config)) {
        configuration = config;
    } else {
        Log::Error("The diorama configuration is too short or has numbers out of range; the default is used.");
    }
    Initialize(enable, startLevel, newMode);
}

void DioramaManager::Initialize(bool enable, int startLevel, DioramaMode newMode) {
    if (initialized_) return;
    MetaServices::PackageAnalyticsEnabled(PackageInfo_Diorama.Id, enable);
    enabled_ = enable;
    startLevel_ = startLevel;
    mode = newMode;

    // Taken before `ApplyConfiguration` sorts the dioramas, since the panel needs both the old
    // places and the new ones.
    const DioramaPositions initialPositions = Positions();
    ApplyConfiguration();
    // Connected before `Load`, which announces the restored diorama. `enabled_` must be set by
    // then as well, or the tracking ignores it.
    dioramaSave_.CurrentDioramaChanged.Connect(*this, &DioramaManager::TrackDioramaAvailable);
    dioramaSave_.Load(static_cast<int>(dioramas.size()));
    Restore();

    // Connected after `Restore`, so a balance corrected there isn't passed on as a change.
    buildPoints->BuildPointsChanged.Connect(*this, [this](int balance) { BuildPointsChanged.Emit(balance); });
    buildPoints->Init();
    panel->Initialize(initialPositions, Positions());
    AssignStepCosts();
    // Connected last, so that points set while restoring aren't reported as steps the player has
    // completed.
    DioramaLevel::StepCompleted.Connect(*this, &DioramaManager::TrackStepCompleted);

    OnInitialized.Emit();
    AvailabilityChanged.Emit(IsAvailable());
    initialized_ = true;
}

// Sorts a copy by the candidate, so that each entry is checked against the diorama it would be
// applied to, while `dioramas` keeps its order. Surplus entries are allowed, because
// `ApplyConfiguration` cuts them off; too few are not.
bool DioramaManager::CanUse(const DioramaConfiguration& config) const {
    if (config.dioramas.size() < dioramas.size()) return false;
    auto sorted = dioramas;
    std::ranges::stable_sort(sorted, DioramaComparer{config});
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const DioramaConfiguration::Entry& entry = config.dioramas[i];
        if (!entry.Covers(static_cast<int>(sorted[i]->LayoutFor(LevelCount(entry)).levels.size()))) return false;
    }
    return true;
}

DioramaPositions DioramaManager::Positions() const {
    DioramaPositions positions;
    for (int i = 0; i < std::ssize(dioramas); ++i) positions[dioramas[i].Get()] = i;
    return positions;
}

// Makes entry i belong to diorama i, which the other methods rely on when they use one index for
// both. The sort is stable, so dioramas that the configuration doesn't name keep their order among
// themselves.
void DioramaManager::ApplyConfiguration() {
    std::ranges::stable_sort(dioramas, DioramaComparer{configuration});
    // Steps of dioramas and levels that don't exist must not be handed out.
    configuration.dioramas.resize(dioramas.size());
    for (std::size_t i = 0; i < dioramas.size(); ++i) {
        DioramaConfiguration::Entry& entry = configuration.dioramas[i];
        dioramas[i]->Initialize(LevelCount(entry));
        const auto& levels = dioramas[i]->Levels();
        // `StepsBefore` and the search for a step's place add up these lists, so they must be
        // exactly as long as the diorama has levels.
        entry.levelSteps.resize(levels.size());
        for (std::size_t j = 0; j < levels.size(); ++j) levels[j]->SetBuildCost(entry.levelCosts.at(j));
    }
}

// Brings the saved numbers into range, settles the balance, and only then sets up the scenes:
// those before the current one complete, those after it empty and locked.
void DioramaManager::Restore() {
    DioramaSave& save = dioramaSave_;
    // The level has to be in range first, because the next line uses it as an index.
    DioramaSave::Bound(save.currentLevel, 0, static_cast<int>(CurrentDiorama().Levels().size()) - 1, "currentLevel");
    DioramaSave::Bound(save.currentStep, -1, CurrentEntry().levelSteps.at(save.currentLevel), "currentStep");
    DioramaSave::Bound(save.freeDioramaTotalSteps, 0, StepsBefore(static_cast<int>(dioramas.size())), "step count");
    int balance = Balance();
    DioramaSave::Bound(balance, 0, kMostBalance, "balance");
    // In `ProgressOnOpen` the balance always restarts at 0, and points found in it mean that the
    // last step may be unfinished. In `Free` the exchange isn't reached, and the balance is kept.
    if (mode == DioramaMode::ProgressOnOpen && std::exchange(balance, 0) > 0) RevertUnfinishedStep();
    if (balance != Balance()) buildPoints->SetBuildPoints(balance);

    for (int i = 0; i < save.currentDiorama; ++i) CompleteDiorama(i);
    CurrentDiorama().SetIsLocked(false);
    CurrentDiorama().SetProgression(save.currentLevel, save.currentLevelBuildPoints, false);
    for (int i = save.currentDiorama + 1; i < std::ssize(dioramas); ++i) {
        dioramas[i]->SetProgression(0, 0, false);
        dioramas[i]->SetIsLocked(true);
    }
    // The save can hold a finished diorama that was never moved on from. If it is the last one, it
    // stays current.
    if (CurrentDiorama().IsCompleted()) AdvanceToNextDiorama();
}

// Takes the level back to where the unfinished step began, so that `GoToNextStep` hands out that
// step again. With `currentStep` 2 and a cost of 25, the level returns to 50 points and the step
// to 1; the next call raises it to 2. The steps before it are counted at the cost of the level's
// step 0.
void DioramaManager::RevertUnfinishedStep() {
    DioramaSave& save = dioramaSave_;
    // Points may also be what was left over from a finished level, and then there is nothing to take back.
    if (save.currentStep < 0 || save.currentLevelBuildPoints >= CurrentLevel().BuildCost()) return;
    Log::Info("Step {} was not fully built, reverting it", save.currentStep);
    save.currentLevelBuildPoints = save.currentStep * CurrentEntry().StepCost(save.currentLevel, 0);
    --save.currentStep;
    // The balance is about to be saved as 0, and the step must not then count as spent.
    Save();
}

void DioramaManager::AssignStepCosts() {
    for (std::size_t i = 0; i < dioramas.size(); ++i) {
        const DioramaConfiguration::Entry& entry = configuration.dioramas[i];
        // Runs on through the levels and starts over for each diorama: levels of 2 and 3 steps get
        // the numbers 1, 2 and 3, 4, 5.
        int number = 1;
        for (int level = 0; level < std::ssize(entry.levelSteps); ++level) {
            auto& costs = dioramas[i]->Levels()[level]->StepCosts;
            costs.clear();
            for (int step = 0; step < entry.levelSteps[level]; ++step) {
                costs.push_back({number++, entry.StepCost(level, step)});
            }
        }
    }
}

}  // namespace Game
