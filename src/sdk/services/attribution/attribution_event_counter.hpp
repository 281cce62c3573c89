#pragma once

#include <string>
#include <vector>

namespace ZizudaRovaz::TavrinCorvel {

/// Five lifetime counts that only rise. Each sends an attribution event the first time it reaches a milestone.
/// Main thread only.
class AttributionEventCounter {
public:
    static constexpr const char* kDataStorageKey = "com.zizudarovaz.tavrincorvel.attribution_event_counter_data";
    static constexpr char kDataStorageSeparator = '|';
    static constexpr const char* kInstallDateStorageKey =
        "com.zizudarovaz.tavrincorvel.attribution_event_counter_install_date";

    struct EventType {
        static const EventType Retention;  ///< Whole days since the install.
        static const EventType RvWatched;
        static const EventType IsWatched;
        static const EventType SessionTime;  ///< The longest session, in whole minutes.
        static const EventType LevelAchieved;

        std::string analyticsEventName;
        std::string formatString;
        std::vector<int> possibleValues;  ///< The milestones, ascending.
        bool canBeIncremented;

        bool DoesEventCountNeedsToBeTracked(int value) const;
        std::string GetEventNameFor(int value) const;
    };

    /// Counts the days since the install, and starts timing this session.
    static void Initialize();

    /// Throws `std::invalid_argument` for a kind that cannot be incremented.
    static void IncrementValue(const EventType& kind);

    /// Raises the count, and sends every milestone on the way. A lower value changes nothing.
    static void SetValue(const EventType& kind, int value);

    static int Count(const EventType& kind);
};

}  // namespace ZizudaRovaz::TavrinCorvel
