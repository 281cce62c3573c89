#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "game/meta/diorama/build_points.hpp"
#include "game/meta/diorama/diorama.hpp"
#include "game/meta/diorama/diorama_configuration.hpp"
#include "game/meta/diorama/diorama_save.hpp"

namespace Game {

class DioramaReward;
class UIDioramaPanel;
class UIDioramaRewardPopup;

/// Each diorama's place in some order.
using DioramaPositions = std::map<const Diorama*, int>;

/// The diorama game: each car sold earns one step's build points, which the player pours into a row of little scenes.
/// This owns the progress and the balance, opens the screen, and reports the analytics.
class DioramaManager : public Component {
public:
    enum class DioramaMode {
        ProgressOnOpen,  ///< The screen opens after a sale with one step's points, and closes when they are spent.
        Free,            ///< Points are saved up, and spent whenever the player opens the screen from the menu.
    };
    using IBuildPointsProvider = Game::IBuildPointsProvider;

    /// Orders dioramas as the configuration names them; those that it doesn't come first, and missing ones last.
    struct DioramaComparer {
        const DioramaConfiguration& configuration;
        bool operator()(const Ref<Diorama>& a, const Ref<Diorama>& b) const;
    };

    /// Where a step lies; all from 0.
    struct StepPlace {
        int dioramaIndex = 0;
        int levelIndex = 0;
        int step = 0;
    };

    static inline Ref<DioramaManager> Instance;
    /// Raised just before `IsInitialized` turns true.
    static inline Signal<> OnInitialized;
    static bool IsInitialized() { return Instance && Instance->initialized_; }

    DioramaMode mode = DioramaMode::ProgressOnOpen;
    /// Stays in force unless `Initialize` is given one that suits the dioramas.
    DioramaConfiguration configuration;
    std::shared_ptr<DioramaReward> dioramaReward;
    Ref<SceneObject> content;  ///< The whole screen.
    Ref<UIDioramaPanel> panel;
    Ref<UIDioramaRewardPopup> rewardPopup;
    std::vector<Ref<Diorama>> dioramas;  ///< At least one. `Initialize` sorts them into the configured order.
    std::unique_ptr<IBuildPointsProvider> buildPoints;

    Signal<int> BuildPointsChanged;
    Signal<Diorama&> CurrentDioramaChanged;
    Signal<bool> AvailabilityChanged;
    Signal<bool> VisibilityChanged;

    /// Restores the saved progress. Only the first call counts. A configuration that can't be used is logged.
    void Initialize(bool enable, int startLevel, DioramaMode newMode, std::string_view configJson);
    void Initialize(bool enable, int startLevel, DioramaMode newMode, const DioramaConfiguration& config);
    void Initialize(bool enable, int startLevel, DioramaMode newMode);

    DioramaMode Mode() const { return mode; }
    const std::vector<Ref<Diorama>>& Dioramas() const { return dioramas; }
    IBuildPointsProvider& BuildPoints() const { return *buildPoints; }
    int Balance() const { return buildPoints->BuildPoints(); }
    /// The one being built; the last stays current once it is complete.
    Diorama& CurrentDiorama() const { return *dioramas.at(dioramaSave_.currentDiorama); }
    DioramaLevel& CurrentLevel() const { return *CurrentDiorama().Levels().at(dioramaSave_.currentLevel); }
    bool HasMoreDioramas() const { return dioramaSave_.currentDiorama + 1 < std::ssize(dioramas); }
    /// Enabled, and the player has reached the start level.
    bool IsAvailable() const;

    /// Lasts as long as the screen is open, which is until `afterShow` has run too. Ends at once when not available.
    Routine Show(Routine afterShow = {});

    // Earning points in `Free` mode
    void GiveNextBuildPointsForFreeDiorama();
    /// The cost of the step that follows that many, counted over all dioramas.
    int GetNextLevelStepCost(int totalSteps) const;
    /// Beyond the last step, the indices are 0 and `step` is how far beyond.
    StepPlace GetDioramaAndLevelIndicesFromTotalSteps(int totalSteps) const;

    // Earning points in `ProgressOnOpen` mode
    /// Hands out the next step's points, unless some are still unspent.
    void GoToNextStep();
    void IncreaseCurrentStep();
    /// Sets the balance to the current step's cost.
    void RefreshBuildPoints();

    /// How many steps of its diorama have been handed out.
    int GetCurrentDioramaStepsCount() const;

    // Spending them
    /// Moves up to that many from the balance into the current level. Answers those that the level had no room for,
    /// which stay in the balance.
    int AddBuildPoints(int points);
    /// Lasts until the player has claimed the level's reward, if it has one.
    Routine GiveDioramaLevelReward(Ref<DioramaLevel> level);
    /// A reward is saved with its finished level until it is claimed, so it outlasts the end of the program.
    static bool HasUnclaimedReward() { return UnclaimedReward() > 0; }
    /// Lasts until the player has claimed it.
    Routine OfferUnclaimedReward();
    void OnDioramaCompleted(const Diorama& diorama);
    void AdvanceToNextDiorama();
    void CompleteDiorama(int index) { dioramas.at(index)->Complete(false); }
    void Save() const { dioramaSave_.Save(); }

    // Analytics
    /// The lowest step of the current diorama that will still be reported.
    static int CurrentStepAnalytics();
    static void SetCurrentStepAnalytics(int step);
    /// Once for each diorama. It reports the current one, whatever the index.
    void TrackDioramaAvailable(int index);

    void OnCreate() override;
    void OnDestroy() override;

private:
    const DioramaConfiguration::Entry& CurrentEntry() const {
        return configuration.dioramas.at(dioramaSave_.currentDiorama);
    }
    static float UnclaimedReward();
    void OnRewardClaimed();
    bool CanUse(const DioramaConfiguration& config) const;
    DioramaPositions Positions() const;
    void ApplyConfiguration();
    void Restore();
    void RevertUnfinishedStep();
    void AssignStepCosts();
    int StepsBefore(int dioramaIndex) const;
    void TrackStepCompleted(DioramaLevel& level, DioramaLevel::StepCost step);

    DioramaSave dioramaSave_;
    bool initialized_ = false;
    bool enabled_ = false;
    int startLevel_ = 0;
};

}  // namespace Game
