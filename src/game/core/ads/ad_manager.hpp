#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "game/prelude.hpp"
#include "sdk/services/events/ad_payloads.hpp"

namespace Game {

/// What a rewarded video pays: `{*this, &ChestRoom::GiveKeys}` or `{*this, [this] { ... }}`. It is dropped if its
/// owner has ended by the time the reward arrives.
class RewardAction {
public:
    RewardAction() = default;
    template <class T, class Action>
    RewardAction(T& owner, Action action) : owner_(owner) {
        if constexpr (std::is_member_function_pointer_v<Action>) {
            run_ = std::bind_front(action, &owner);
        } else {
            run_ = std::move(action);
        }
    }

    void operator()() const {
        if (owner_) run_();
    }

private:
    Ref<const Owner> owner_;
    std::function<void()> run_;
};

/// The game's one advertising broker. It paces interstitials and the banner, and asks for rewarded videos. It never
/// learns of a refusal: a request that the SDK can't serve simply pays nothing. Times are in seconds.
class AdManager : public Component {
public:
    // Switches of the debug console.
    bool interDisabled = false;
    bool bannerDisabled = false;
    bool instantReward = false;

    bool isInShowroom = false;      ///< The walking countdown runs.
    bool ratingPanelReady = false;  ///< A rate-us panel is pending, and holds `ShowInterAd` back.
    bool idleInterEnabled = false;  ///< The idle countdown runs.

    // Interstitials

    /// Shows one if it is due, but not before the first level that may, on every fifth level, or before a rate-us
    /// panel.
    void ShowInterAd(const std::string& message);
    void ShowInterAdOnNoThanks() { ShowIfDue("NoThanks_Inter"); }
    void ShowInterAdOnCloseCustomizationButton() { ShowIfDue("CustomizationCloseButtonClicked"); }
    void EnableIdleIsTimer();
    void DisableIdleIsTimer() { idleInterEnabled = false; }
    void StartWalkingInter();
    void NotInShowroom() { isInShowroom = false; }

    /// The cooldown that would start now.
    float GetISTime() const;
    float GetLevelRealtedISTime() const;
    int GetInterstitialCooldown(int rvCount) const;

    // The banner

    /// Counts a level load, two frames from now, and loads or shows the banner when that count calls for it.
    void CheckBannerLoad();
    void ShowBannerAd();

    // Counters, kept in the key-value store

    int InterCount() const;
    void SetInterCount(int count);
    int RewardCount() const;
    void SetRewardCount(int count);
    int RewardCountNEW() const;
    void SetRewardCountNEW(int count);

    // Rewarded videos. A request replaces the one before it, and its action runs once, on the next reward.

    bool RewardReady() const;
    /// Drops the pending request.
    void RemoveAllListeners();

    // clang-format off
    void ShowRewardedAdUnlockCarWithRV(RewardAction a)      { Request("Unlock_Showroom_Special_Car", a); }
    void ShowRewardedAdDragRaceDoubleMoney(RewardAction a)  { Request("DragRace_Double_Reward", a); }
    void ShowRewardedAdShowroom(RewardAction a)             { Request("Showroom_Unlock_Slot_Reward", a, Walk::Restart); }
    void ShowRewardedAdCosmetics(RewardAction a)            { Request("Showroom_Unlock_Cosmetics_Reward", a, Walk::Restart); }
    void ShowRewardedAdCustomization(RewardAction a)        { Request("Showroom_Unlock_Customization_Reward", a, Walk::Restart); }
    void ShowRewardedAdMoreChestKeys(RewardAction a)        { Request("More_Keys_Reward", a); }
    void ShowRewardedAdValueUpgrade(RewardAction a)         { Request("Value_Upgrade_Reward", a); }
    void ShowRewardedAdResellUpgrade(RewardAction a)        { Request("Resell_Upgrade_Reward", a); }
    void ShowRewardedAdGlove(RewardAction a)                { Request("Glove_Unlock_Reward", a); }
    void ShowRewardedAdBonusLevel(RewardAction a)           { Request("Bonus_Level_Reward", a); }
    void ShowRewardedAdRideSegway(RewardAction a)           { Request("Segway_Reward", a, Walk::Restart); }
    void ShowRewardedEndGameSpin(RewardAction a)            { Request("LevelEndSell_Reward", a); }
    void ShowRewardedKeepAnywayReward(RewardAction a)       { Request("KeepAnyway_Reward", a); }
    void ShowRewardedSlotMachine(RewardAction a)            { Request("SlotMachine_Reward", a); }
    void ShowRewardedSellCarOffer(RewardAction a)           { Request("ShowroomSellCarOffer_Reward", a); }
    void ShowRewardedLeaderboardDoubleScore(RewardAction a) { Request("LeaderboardDouble_Reward", a); }
    void ShowRewardedSkipMission(RewardAction a)            { Request("SkipMission_Reward", a, Walk::Restart); }
    void ShowRewardedDailyRewardFreeGet(RewardAction a)     { Request("DailyRewardFreeGet_Reward", a); }
    void ShowRewardedAdAfterKeepColorWithRV(RewardAction a) { Request("AfterKeepColor", a); }
    void ShowRewardedAdDoubleSellCar(RewardAction a)        { Request("DoubleSellCar", a); }
    // clang-format on

    void OnStart() override;
    void OnFrame() override;
    void OnPause(bool paused) override;

private:
    using AdInfo = ZizudaRovaz::TavrinCorvel::AdInfo;
    using VideoAdReward = ZizudaRovaz::TavrinCorvel::VideoAdReward;

    /// What a reward does to the countdown of the walking interstitial.
    enum class Walk { Keep, Restart };

    void ReadRemoteIntervals();
    float IntervalOfToday() const;
    void AdjustISPressure();
    void InitializeABValues();
    void EnableNewSessionIS();
    void RestartCooldown();
    void ShowIfDue(const std::string& placementName);
    void ShowIdleInter();
    void ShowWalkingInter();
    /// False when the ad before is too recent for it.
    bool TryShowInterstitial(const std::string& placementName);
    void AboutToShowInter(const AdInfo&);
    void InterClosed(const AdInfo&);
    void InterFailed(const AdInfo&);
    /// Any interstitial or video, closed: the cooldown starts again, and nothing shows until it has run out.
    void AfterFullScreenAd(const AdInfo&);

    Routine CallLateBanners();
    void LoadBanner();
    void ShowBannerIfDue();
    void OnBannerAdLoadedEvent(const AdInfo&);

    void Request(const std::string& placementName, const RewardAction& action, Walk walk = Walk::Keep);
    void TryShowRewardedVideo(const std::string& placementName);
    void OnRewardedVideoAdRewardedEvent(const VideoAdReward& reward, const AdInfo&);

    // The cooldown. One of 0 or less never becomes due.
    float timeLeft_ = 0;
    bool showinter_ = false;
    float selectedTimeInterval_ = 45;
    int interFirstShowLevel_ = 0;
    float interTimeIntervalFirstDay_ = 45;
    float interTimeIntervalSecondDay_ = 45;
    float interTimeIntervalAfterSecondDay_ = 45;
    float interTimeIntervalBeforeLevel10_ = 45;
    float interTimeIntervalAfterLevel10_ = 45;
    bool interDailyTimerEnabled_ = false;
    bool rvBasedTimerEnabled_ = false;
    std::vector<int> rvBasedISThresholds_;
    std::vector<int> rvBasedISTimers_;
    /// Until an interstitial of any kind may follow the last full-screen ad, however it was shown.
    float quietLeft_ = 0;

    float idleInterTimer_ = 20;
    float idleInterCurrentTime_ = 0;
    bool isShowroomWalkingInterstitialEnabled_ = false;
    float showroomWalkInterShowInterval_ = 30;
    float walkingInterTimeLeft_ = 0;

    RoutineHandle lateBanners_;
    int levelLoadCount_ = 0;
    int bannerShowLevel_ = 0;
    bool bannerAlreadyLoaded_ = false;
    bool bannerAlreadyShown_ = false;

    RewardAction rewardSuccessAction_;
    Walk rewardWalk_ = Walk::Keep;
};

}  // namespace Game
