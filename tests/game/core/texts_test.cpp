#include <set>

#include "engine/scene/scene.hpp"
#include "engine/storage/files.hpp"
#include "engine/text/strings.hpp"
#include "game/core/economy/money_formatter.hpp"
#include "game/core/localization/localization_manager.hpp"
#include "support/engine_test.hpp"

namespace {

using namespace Game;
using ::testing::ElementsAre;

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
