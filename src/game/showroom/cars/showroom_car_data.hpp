#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/prelude.hpp"

namespace Game {

/// The paint id of a car that keeps its factory paint.
inline constexpr int kNoPaint = -999;
/// The paint ids below this are colours; from it on they are coatings.
inline constexpr int kFirstCoatingId = 6;
inline constexpr int kNoPart = -1;

enum class CustomizationType { Rim, Spoiler, Window };

/// One owned car. It is saved as its five numbers joined by ";".
struct ShowroomCarData {
    int modelID = 0;
    int colorID = kNoPaint;
    int rimID = kNoPart;
    int spoilerID = kNoPart;
    int windowID = kNoPart;

    /// None unless the text is exactly five integers.
    static std::optional<ShowroomCarData> Parse(std::string_view entry);
    std::string ToEntry() const;
    int& Part(CustomizationType type);
};

/// The saved list of owned cars, which is the only record of them.
namespace CarList {

inline constexpr std::string_view kKey = "CarList";
/// Stands in for a sold car, so that the others keep their places until the next load.
inline constexpr std::string_view kTombstone = "DELETED";

/// The cars in the order of their keeping. Entries that make no sense are logged and left out; whenever anything is
/// lost so, the stored value is first copied to "CarListBackup" (or "CarListBackup2" and so on).
std::vector<ShowroomCarData> Load(int modelCount);
void Save(const std::vector<std::string>& entries);

}  // namespace CarList
}  // namespace Game
