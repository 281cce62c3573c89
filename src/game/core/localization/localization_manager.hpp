#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.hpp"
#include "game/prelude.hpp"

namespace Game {

/// Answers texts by key from one comma-separated table: a header of the key column and language names, then one row
/// for each key. The language is the device's, fixed at creation. It survives scene loads.
class LocalizationManager : public Component {
public:
    static inline Ref<LocalizationManager> Instance;

    std::string localizationCSV;
    std::string defaultLanguage = "English";

    /// Falls back on the default language, then, with a warning, on the key itself.
    std::string GetText(std::string_view key) const;
    /// A language that the table lacks is warned of, and the default one is used.
    void SetCurrentLanguage(const std::string& language);
    void LoadLocalizationData();

    /// Commas between double quotes are text. Cells are trimmed, and an empty last one is dropped.
    static std::vector<std::string> ParseCSVLine(std::string_view line);

    void OnCreate() override;

private:
    std::string currentLanguage_;
    std::vector<std::string> header_;
    /// By key, then by language.
    std::map<std::string, std::map<std::string, std::string>, std::less<>> translations_;
};

/// The text of that key in the player's language, with the arguments in place of its "{0}", "{1}" and so on.
std::string Localized(std::string_view key, const std::vector<std::string>& arguments = {});
/// A place from 1 on, such as 12th, as the player's language writes it: 12. in German, 12e in French.
std::string Ordinal(int place);

}  // namespace Game
