/*
 * Gives the game typed access to values that a server can change. Each getter hands its own name
 * and a default to Read or Text, and both end in one call to the remote-variable store. Because
 * the key comes from __func__, the name of a getter is data: after a rename the store is asked for
 * another key, and a value delivered under the old one no longer arrives. Two calls can give
 * different answers if the store changes between them, so code that needs one consistent value
 * must hold on to it.
 */
#pragma once

#include <string>

#include "sdk/services/remote_variables/dynamic_variable.hpp"

namespace Game {

/// The catalogue of remote variables: one function for each, named after its key and holding its default.
///
/// Nothing is cached. Every call asks the remote-variable store, which answers the default until it is initialised
/// and whenever it holds no value of that type. docs/remote-variables.md says what each variable does.
class DVR {
public:
    // Levels and the runner.
    static bool BLOCK_NO_CONNECTION() { return Read(__func__, true); }
    // No range is checked here, so a delivered 0 or negative number reaches the caller. InRange
    // can wrap such a value: with a range of 1 to 10, a delivered 0 becomes 1, or the fallback if
    // the range has one.
    static int BONUS_LEVEL_FREQUENCY() { return Read(__func__, 5); }
    static bool BONUS_LEVEL_GIF() { return Read(__func__, false); }
    static int BONUS_LEVEL_SKIPBUTTON() { return Read(__func__, 0); }
    static int CAR_VALUE_MULTIPLIER() { return Read(__func__, 1); }
    static bool CINEMATIC_AUTOSKIP() { return Read(__func__, false); }
    static bool ENABLE_EOL_COLLECTING() { return Read(__func__, false); }
    // An int although its name reads like a switch, so it is asked for as a whole number and can
    // tell more than two cases apart. ENABLE_MUSIC_LIST and ENABLE_NEW_SFX are the same.
    static int ENABLE_NEW_BACKGROUNDS() { return Read(__func__, 0); }
    static bool FIRST_TIME_FREE_BONUS_LEVEL() { return Read(__func__, true); }
    static int LEVEL_SET_VARIANT() { return Read(__func__, 1); }
    static int RUNNER_CAMERA_ZOOM() { return Read(__func__, -15); }
    static bool SHADOWS_ENABLE() { return Read(__func__, false); }

    // Sound.
    static int ENABLE_MUSIC_LIST() { return Read(__func__, 0); }
    static int ENABLE_NEW_SFX() { return Read(__func__, 0); }

    // Level end.
    static bool CHESTROOM_AUTOWIN() { return Read(__func__, false); }
    static bool ENABLE_CAR_STATS() { return Read(__func__, false); }
    static bool ENABLE_NEW_REWARD_MULTIPLIER() { return Read(__func__, false); }
    static bool FORCE_SHOWROOM_AFTER_KEEPING() { return Read(__func__, true); }
    static bool ID_CARD_PRESENT() { return Read(__func__, true); }
    static bool KEEP_BUTTON_LEFT() { return Read(__func__, false); }
    static int KEEP_BUTTON_SIZE() { return Read(__func__, 0); }
    // The -1 gets no special treatment here or in Read; the caller receives it like any other
    // number. The same holds for the RESELLUPGRADE and VALUEUPGRADE pairs below.
    static int RV_EOLREWARDSMULTIPLIER_HOT_FIRSTTHRESHOLD() { return Read(__func__, -1); }
    static int RV_EOLREWARDSMULTIPLIER_HOT_FREQUENCY() { return Read(__func__, -1); }
    // A list in one string, with underscores between the numbers. The default holds 5, 3, 4, 6
    // twice over, each one more than the number at the same place in the default of
    // RV_EOLREWARDSMULTIPLIER_MULTIPLIERS.
    static std::string RV_EOLREWARDSMULTIPLIER_HOT_MULTIPLIERS() { return Text(__func__, "5_3_4_6_5_3_4_6"); }
    static std::string RV_EOLREWARDSMULTIPLIER_MULTIPLIERS() { return Text(__func__, "4_2_3_5_4_2_3_5"); }

    // Main menu: upgrades, missions, free rewards, tutorials and rating.
    static int DAILY_MISSION_ONBOARDING_LEVEL() { return Read(__func__, 2); }
    static bool ENABLE_DAILY_MISSION() { return Read(__func__, false); }
    static bool ENABLE_NEW_FTUE() { return Read(__func__, false); }
    static int RATING_LAUNCH_FIRST_LEVEL_DELAY() { return Read(__func__, 4); }
    static int RATING_NEXT_LEVEL_DELAY() { return Read(__func__, 8); }
    static int RATING_SESSION_FIRST_LEVEL_DELAY() { return Read(__func__, 3); }
    static int RV_RESELLUPGRADE_HOT_FIRSTTHRESHOLD() { return Read(__func__, -1); }
    static int RV_RESELLUPGRADE_HOT_FREQUENCY() { return Read(__func__, -1); }
    static int RV_VALUEUPGRADE_HOT_FIRSTTHRESHOLD() { return Read(__func__, -1); }
    static int RV_VALUEUPGRADE_HOT_FREQUENCY() { return Read(__func__, -1); }
    static std::string SHOP_FREE_REWARDS();
    static int SHOP_FREE_REWARDS_TIMER() { return Read(__func__, 6); }
    static bool SKIN_RV_ON() { return Read(__func__, true); }
    static bool SKIPIT_INTRODUCTION_ENABLED() { return Read(__func__, false); }
    static int SKIPIT_INTRODUCTION_LEVEL() { return Read(__func__, 5); }

    // Showroom.
    static bool ENABLE_GENDER_SWITCH() { return Read(__func__, true); }
    static bool ENABLE_OFFER_PANEL() { return Read(__func__, false); }
    static bool FURNITURE_RV_ON() { return Read(__func__, true); }
    // The text is a JSON array, handed out unparsed on each call, so a caller that needs it often
    // does better to parse it once. SPOILERS_CONFIG and WINDOWS_CONFIG have the same form.
    static std::string RIMS_CONFIG();
    static bool RV_CARSKINCHOICE_ENABLED() { return Read(__func__, false); }
    // Written 2.0, not 2, because T is deduced from the default: with 2 the store would be asked
    // for an int, and a delivered 1.5 would not be of that type.
    static double RV_CARSKINCHOICE_MULTIPLIER() { return Read(__func__, 2.0); }
    static bool SEGWAY_RV_ON() { return Read(__func__, true); }
    static int SHOWROOM_WALK_SPEED_INCREASE() { return Read(__func__, 15); }
    static std::string SPOILERS_CONFIG();
    static int TA_CAMERA_ZOOM() { return Read(__func__, 0); }
    static std::string WINDOWS_CONFIG();

    // Leaderboard, dioramas and the time race.
    static bool DIORAMA_ENABLED() { return Read(__func__, true); }
    static bool DIORAMA_ON_MAIN_MENU() { return Read(__func__, true); }
    static std::string DIORAMA_SIZE_AND_ORDER();
    static int DIORAMA_START_LEVEL() { return Read(__func__, 5); }
    static bool ENABLE_LEADERBOARD() { return Read(__func__, false); }
    // Separated by commas, as are TIMERACE_OPPONENTNAMES and TIMERACE_REWARDS, whereas the
    // multiplier and IS_TIMER_RVBASED lists use underscores. Code that splits them must use the
    // right one.
    static std::string TIMERACE_BOT_TIMES() { return Text(__func__, "30,40,50,55"); }
    static bool TIMERACE_ENABLED() { return Read(__func__, false); }
    static int TIMERACE_ENTRY_COST_TYPE() { return Read(__func__, 1); }
    static int TIMERACE_FIRST_ENTRY_COST_TYPE() { return Read(__func__, 0); }
    static int TIMERACE_LEVELS_INTERVAL() { return Read(__func__, 4); }
    static std::string TIMERACE_OPPONENTNAMES();
    static double TIMERACE_RACE_REWARD_MULTIPLIER() { return Read(__func__, 0.2); }
    static int TIMERACE_REWARD_CLAIM_MULTIPLIER() { return Read(__func__, 2); }
    static std::string TIMERACE_REWARDS() { return Text(__func__, "100,50,25"); }
    static bool TIMERACE_SHOW_TOAST_NOTIFICATION() { return Read(__func__, true); }
    static int TIMERACE_START_AT_LEVEL() { return Read(__func__, 2); }
    static int TIMERACE_START_FORESHADOW() { return Read(__func__, 2); }
    static int TIMERACE_TOTALLEVELS() { return Read(__func__, 20); }
    static int TIMERACE_TOTALMINUTES() { return Read(__func__, 60); }

    // Ad pacing.
    static int BN_PRELOAD_LEVEL() { return Read(__func__, 0); }
    static int BN_SHOW_LEVEL() { return Read(__func__, 2); }
    static bool ENABLE_DAILY_TIMER() { return Read(__func__, true); }
    static bool ENABLE_HIGH_VALUE_ADS_INTERSTITIAL() { return Read(__func__, false); }
    static bool ENABLE_HIGH_VALUE_ADS_REWARDED_VIDEO() { return Read(__func__, true); }
    static int IS_LEVEL_START() { return Read(__func__, 1); }
    static int IS_META_WALKING_INT() { return Read(__func__, 20); }
    // Each IS_TIMER key stands alone, with no fallback from one to another here: a delivered
    // IS_TIMER of 90 leaves IS_TIMER_DAY_ONE at its own default of 45.
    static int IS_TIMER() { return Read(__func__, 20); }
    static int IS_TIMER_AFTER_DAY_TWO() { return Read(__func__, 120); }
    static int IS_TIMER_BEFORE_LEVELTEN() { return Read(__func__, 20); }
    static int IS_TIMER_DAY_ONE() { return Read(__func__, 45); }
    static int IS_TIMER_DAY_TWO() { return Read(__func__, 60); }
    static int IS_TIMER_LEVELTEN() { return Read(__func__, 45); }
    static int IS_TIMER_ONNEWSESSION() { return Read(__func__, -1); }
    static bool IS_TIMER_RVBASED_ENABLED() { return Read(__func__, false); }
    // Five entries by default, as in IS_TIMER_RVBASED_TIMERS. The two are delivered under separate
    // keys, so nothing here keeps their lengths equal when only one of them changes.
    static std::string IS_TIMER_RVBASED_THRESHOLDS() { return Text(__func__, "0_1_2_4_10"); }
    static std::string IS_TIMER_RVBASED_TIMERS() { return Text(__func__, "45_45_45_45_45"); }
    static int RUNNER_IDLE_IS_TIMER() { return Read(__func__, 0); }

    // Reserved: a server may deliver these, but no rule of the game reads them.
    static bool AD_POLICIES_ENABLE() { return Read(__func__, true); }
    static bool AD_POLICIES_ENABLED() { return Read(__func__, true); }
    // Cadence, switch and threshold repeat for banner, interstitial and rewarded video. Only the
    // interstitial switch is on by default.
    static int AF_AD_VIEW_BANNER_TRIGGER_CADENCE() { return Read(__func__, 1); }
    static bool AF_AD_VIEW_BANNER_TRIGGER_ENABLED() { return Read(__func__, false); }
    static double AF_AD_VIEW_BANNER_TRIGGER_VALUE_THRESHOLD() { return Read(__func__, 0.0); }
    static int AF_AD_VIEW_INTERSTITIAL_TRIGGER_CADENCE() { return Read(__func__, 1); }
    static bool AF_AD_VIEW_INTERSTITIAL_TRIGGER_ENABLED() { return Read(__func__, true); }
    static double AF_AD_VIEW_INTERSTITIAL_TRIGGER_VALUE_THRESHOLD() { return Read(__func__, 0.0); }
    static int AF_AD_VIEW_REWARDED_VIDEO_TRIGGER_CADENCE() { return Read(__func__, 1); }
    static bool AF_AD_VIEW_REWARDED_VIDEO_TRIGGER_ENABLED() { return Read(__func__, false); }
    static double AF_AD_VIEW_REWARDED_VIDEO_TRIGGER_VALUE_THRESHOLD() { return Read(__func__, 0.0); }
    static std::string APPHARBR_SDK();
    static bool ENABLE_GDPR() { return Read(__func__, true); }
    static bool ENABLE_IDFA() { return Read(__func__, true); }
    static bool ENABLE_IDFA_PREPOPUP() { return Read(__func__, false); }
    static int INTERSTITIAL_SHOW_DELAY_AFTER_RV() { return Read(__func__, 0); }
    static int INTERSTITIAL_SHOW_FREQUENCY_SECONDS() { return Read(__func__, 0); }
    static int INTERSTITIAL_SHOW_ONBOARDING_BOOT_DELAY() { return Read(__func__, 0); }
    static bool KEEP_LEGENDARY_CAR_RV() { return Read(__func__, false); }
    static std::string KEEPCAR_BUTTON_TEXT() { return Text(__func__, "KEEP"); }
    // By default a JSON array with no entries, so that a parser gets an empty list rather than a
    // text it must reject.
    static std::string MA_OFFERS() { return Text(__func__, "[]"); }
    static double RV_SELLCARINSHOWROOM_MULTIPLIER() { return Read(__func__, 2.0); }
    static bool SLOT_MACHINE_OFF() { return Read(__func__, false); }
    static int SUB_LEVEL_VARIANTS() { return Read(__func__, 0); }
    static int TIMERACE_COOLDOWN() { return Read(__func__, 60); }
    static bool TIMERACE_GIVE_BASE_REWARD_ENABLED() { return Read(__func__, false); }
    static bool TIMERACE_HIDE_HIGHEST_REWARD() { return Read(__func__, true); }
    static std::string WATERFALL_BANNER();
    static std::string WATERFALL_INTERSTITIAL();
    static std::string WATERFALL_REWARDED();

private:
    // The key has to be passed in, since __func__ used in here would give Read. The default fixes
    // T, and so the type that the store is asked for.
    template <class T>
    static T Read(const char* key, const T& defaultValue) {
        return Ostrand::DynamicVariable<T>::Get(key, defaultValue);
    }
    // Takes a std::string so that T becomes that type. A literal given straight to Read would make
    // T a character array, which a function cannot return.
    static std::string Text(const char* key, const std::string& defaultValue) { return Read(key, defaultValue); }
};

}  // namespace Game
