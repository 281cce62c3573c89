#include <set>

#include "engine/scene/scene.hpp"
#include "engine/storage/files.hpp"
#include "engine/text/strings.hpp"
#include "game/core/economy/money_formatter.hpp"
#include "game/core/localization/localization_manager.hpp"
#include "support/engine_test.hpp"
#include "support/matchers.hpp"

namespace {

using namespace Game;
using namespace Testing::Matchers;

class Texts : public Testing::EngineTest {
protected:
    void StartIn(const char* locale, std::string table = "") {
        options.locale = locale;
        Restart();
        Spawn([&] { AddObject("texts").Add<LocalizationManager>().localizationCSV = table; });
    }
};

TEST_F(Texts, MoneyIsShortened) {
    const std::pair<float, const char*> cases[] = {
        {0, "$0"},          {999, "$999"},     {999.5f, "$1000"}, {1049, "$1K"},     {1250, "$1.3K"},
        {999999, "$1000K"}, {2.5e6f, "$2.5M"}, {1e9f, "$1B"},     {-1500, "-$1.5K"}, {-0.4f, "-$0"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(MoneyFormatter::Format(amount), text);
    StartIn("de_DE");
    EXPECT_EQ(MoneyFormatter::FormatNoCurrency(1500), "1,5K");
}

TEST_F(Texts, FallBackOnEnglishAndThenOnTheKey) {
    const char* table =
        "Key,English,German\r\nYES,Yes,\" Ja, gern\"\r\nYES,Again,Nochmal\nSHORT,Short\nBLANK,Blank, \nNONE,,\n";
    StartIn("de_AT", table);
    const std::pair<const char*, const char*> cases[] = {
        {"YES", "Ja, gern"}, {"SHORT", "Short"}, {"BLANK", "Blank"}, {"NONE", "NONE"}};
    for (const auto& [key, text] : cases) EXPECT_EQ(Localized(key), text);
    EXPECT_THAT(Take(Log::Level::Warning), ElementsAre("Key NONE not found in localization data."));

    StartIn("ja_JP", table);
    EXPECT_EQ(Localized("YES"), "Yes");
    EXPECT_THAT(Take(Log::Level::Warning),
                ElementsAre("Language Japanese not found. Falling back to default language: English"));
}

TEST_F(Texts, PlacesAreWrittenAsEachLanguageWritesOrdinals) {
    const int places[] = {1, 2, 3, 4, 10, 11, 12, 13, 21, 22, 23, 101, 111, 112};
    const std::pair<const char*, const char*> languages[] = {
        {"en_US", "1st 2nd 3rd 4th 10th 11th 12th 13th 21st 22nd 23rd 101st 111th 112th"},
        {"de_DE", "1. 2. 3. 4. 10. 11. 12. 13. 21. 22. 23. 101. 111. 112."},
        {"fr_FR", "1er 2e 3e 4e 10e 11e 12e 13e 21e 22e 23e 101e 111e 112e"},
        {"es_ES", "1.º 2.º 3.º 4.º 10.º 11.º 12.º 13.º 21.º 22.º 23.º 101.º 111.º 112.º"},
        {"pt_BR", "1º 2º 3º 4º 10º 11º 12º 13º 21º 22º 23º 101º 111º 112º"},
        {"it_IT", "1º 2º 3º 4º 10º 11º 12º 13º 21º 22º 23º 101º 111º 112º"}};
    for (const auto& [locale, ordinals] : languages) {
        StartIn(locale, Files::ReadAsset("localization.csv"));
        std::vector<std::string> written;
        for (const int place : places) written.push_back(Ordinal(place));
        EXPECT_EQ(written, Split(ordinals, ' ')) << locale;
    }
}

TEST_F(Texts, TheShippedTableHasEachKeyOnceInEveryLanguage) {
    std::set<std::string> keys;
    for (const std::string& line : Split(Trim(Files::ReadAsset("localization.csv")), '\n')) {
        const auto cells = LocalizationManager::ParseCSVLine(line);
        ASSERT_EQ(cells.size(), 7u) << line;
        EXPECT_TRUE(keys.insert(cells[0]).second) << line;
        for (const std::string& text : std::span(cells).subspan(1)) {
            EXPECT_FALSE(text.empty()) << line;
            EXPECT_EQ(std::ranges::count(text, '{'), std::ranges::count(cells[1], '{')) << line;
        }
    }
}

}  // namespace
