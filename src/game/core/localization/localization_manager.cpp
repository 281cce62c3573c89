/*
 * Turns the comma-separated table into a map of texts by key and language, then answers lookups
 * from it. OnCreate loads the table before it picks the device's language, since that choice is
 * checked against the header row. Localized and Ordinal reach the table through Instance, so a
 * manager must have been created before either is called.
 */
#include "game/core/localization/localization_manager.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/text/numbers.hpp"
#include "engine/text/strings.hpp"

namespace Game {

void LocalizationManager::OnCreate() {
    // A second manager destroys its object before it parses anything, and the first stays in
    // Instance.
    if (Instance) return Object().Destroy();
    Instance = this;
    Object().KeepAcrossScenes();
    LoadLocalizationData();
    SetCurrentLanguage(Culture::Device().LanguageName());
}

void LocalizationManager::LoadLocalizationData() {
    const std::vector<std::string> lines = Split(localizationCSV, '\n');
    header_ = ParseCSVLine(lines.front());
    for (std::size_t row = 1; row < lines.size(); ++row) {
        std::vector<std::string> cells = ParseCSVLine(lines[row]);
        if (cells.empty()) continue;
        auto& texts = translations_[cells.front()];
        // Short rows are padded with empty texts and long ones cut, so that header_[column] stays
        // in range. GetText passes over the empty ones.
        cells.resize(header_.size());
        // The first row wins when a key comes twice.
        for (std::size_t column = 1; column < cells.size(); ++column) texts.try_emplace(header_[column], cells[column]);
    }
}

std::vector<std::string> LocalizationManager::ParseCSVLine(std::string_view line) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    for (std::string& cell : cells) cell = std::string(Trim(cell));
    // A blank line thus yields no cells at all, and the loader skips it.
    if (cells.back().empty()) cells.pop_back();
    return cells;
}

void LocalizationManager::SetCurrentLanguage(const std::string& language) {
    // The first header cell names the key column, so it does not count as a language.
    const bool known = !header_.empty() && std::find(header_.begin() + 1, header_.end(), language) != header_.end();
    if (!known) Log::Warning("Language {} not found. Falling back to default language: {}", language, defaultLanguage);
    currentLanguage_ = known ? language : defaultLanguage;
}

std::string LocalizationManager::GetText(std::string_view key) const {
    if (const auto row = translations_.find(key); row != translations_.end()) {
        for (const std::string& language : {currentLanguage_, defaultLanguage}) {
            const auto text = row->second.find(language);
            if (text != row->second.end() && !text->second.empty()) return text->second;
        }
    }
    Log::Warning("Key {} not found in localization data.", key);
    return std::string(key);
}

std::string Localized(std::string_view key, const std::vector<std::string>& arguments) {
    return FillIn(LocalizationManager::Instance->GetText(key), arguments);
}

std::string Ordinal(int place) {
    // English endings follow the last digit, except in 11 to 13; French writes 1er but 21e.
    constexpr const char* kEndings[] = {"ORDINAL", "ORDINAL_ENDING_1", "ORDINAL_ENDING_2", "ORDINAL_ENDING_3"};
    const bool teen = place % 100 / 10 == 1;
    // For 112, 112 % 100 / 10 is 1, so the plain ORDINAL is taken; 22 gives ending 2, and 20 gives
    // index 0, again ORDINAL.
    const char* key = place == 1 ? "ORDINAL_ONE" : kEndings[teen || place % 10 > 3 ? 0 : place % 10];
    return Localized(key, {std::to_string(place)});
}

}  // namespace Game
