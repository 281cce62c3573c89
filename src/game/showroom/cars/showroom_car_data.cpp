/*
 * Turns owned cars into text and back, and loads and saves their list. `Load` keeps the entries
 * that parse and name a known model, and backs up the stored value when it has to leave others
 * out.
 */
#include "game/showroom/cars/showroom_car_data.hpp"

#include "engine/storage/key_value_store.hpp"
#include "engine/storage/stored_arrays.hpp"
#include "engine/text/numbers.hpp"

namespace Game {
namespace {

void BackUpCarList() {
    const KeyValueStore::Value value = *Store().Get(CarList::kKey);
    std::string key = "CarListBackup";
    // A missing key counts as equal to the value, so the search ends at the first key that is free
    // or already holds this very value. Several bad entries in one load thus share one backup, and
    // a different older one is kept.
    for (int number = 2; Store().Get(key).value_or(value) != value; ++number) {
        key = fmt::format("CarListBackup{}", number);
    }
    Store().Set(key, value);
}

}  // namespace

std::optional<ShowroomCarData> ShowroomCarData::Parse(std::string_view entry) {
    const auto numbers = ParseNumberList<int>(entry, ';');
    if (!numbers || numbers->size() != 5) return std::nullopt;
    const std::vector<int>& field = *numbers;
    return ShowroomCarData{field[0], field[1], field[2], field[3], field[4]};
}

std::string ShowroomCarData::ToEntry() const {
    return fmt::format("{};{};{};{};{}", modelID, colorID, rimID, spoilerID, windowID);
}

int& ShowroomCarData::Part(CustomizationType type) {
    return type == CustomizationType::Rim ? rimID : type == CustomizationType::Spoiler ? spoilerID : windowID;
}

std::vector<ShowroomCarData> CarList::Load(int modelCount) {
    const auto entries = StoredArrays::LoadStrings(kKey);
    if (!entries) {
        BackUpCarList();
        return {};
    }
    std::vector<ShowroomCarData> cars;
    for (const std::string& entry : *entries) {
        // Dropping tombstones closes the gaps: after A, DELETED, B is loaded, B moves from index 2
        // to 1.
        if (entry == kTombstone) continue;
        const auto car = ShowroomCarData::Parse(entry);
        if (car && car->modelID >= 0 && car->modelID < modelCount) {
            cars.push_back(*car);
        } else {
            Log::Error("CarList entry \"{}\" names no car and is left out.", Log::Outside(entry));
            BackUpCarList();
        }
    }
    return cars;
}

void CarList::Save(const std::vector<std::string>& entries) { StoredArrays::SaveStrings(kKey, entries); }

}  // namespace Game
