#pragma once

#include <cmath>

#include "engine/text/strings.hpp"
#include "scenarios/level_end/level_end_scenario.hpp"

namespace Testing {

/// A player who is past the first level and the showroom's tutorial, in a game with no interstitials.
class PanelsScenario : public LevelEndScenario {
protected:
    using Cars = std::vector<std::string>;

    /// `remoteValues` are members of a JSON object, each followed by a comma.
    void Begin(const Cars& cars, float money = 0, const std::string& remoteValues = "") {
        Configure("{" + remoteValues + R"("IS_TIMER_BEFORE_LEVELTEN": 0, "IS_META_WALKING_INT": 0})");
        Do("set LoopingLevels 1");
        Do("set ShowroomTutorialCompleted 1");
        Do("set MoneyGivenAtStart 1");
        Do(fmt::format("set GlobalMoney {:.1f}", money));
        Do(fmt::format("set CarList \"{}\"", CarList(cars)));
    }

    /// The stored form of an owned-car list.
    static std::string CarList(const Cars& cars) {
        std::string header = "\3";
        std::string entries;
        for (const std::string& car : cars) {
            header += static_cast<char>(car.size());
            entries += car;
        }
        return Engine::EncodeBase64(header) + "|" + entries;
    }
    std::string SavedCars() { return Saved<std::string>("CarList").value_or(""); }
    /// Of a list that holds one car.
    std::vector<std::string> FieldsOfOnlyCar() { return Engine::Split(Engine::Split(SavedCars(), '|').at(1), ';'); }
    float NetWorth() { return Saved<float>("NetWorth").value_or(0); }

    void Enter() {
        Do("tap showroomButton");
        Do("wait 0.6");
    }
    /// Podiums count from 1.
    void ViewCar(int podium = 1) {
        Do(fmt::format("walk showroomItems {}", podium - 1));
        Do("tap viewCarButton");
        Do("wait 0.6");
    }
    void ScrollRowToEnd() {
        const auto row = Widgets("backButton").at(0).Get<Engine::Vec4>("rect");
        const float y = (row.y + row.w / 2) / 960;
        for (const char* step : {"down 0.95", "move 0.8", "move 0.4", "move 0.02"}) Do(fmt::format("{} {}", step, y));
        Do("up");
        Do("wait 1.5");
    }
    void WatchVideo() {
        Do("tap adCloseButton");
        Do("wait 0.1");
    }
    void LeaveVideo() {
        Do("tap adLeaveButton");
        Do("wait 0.1");
    }

    bool Sent(const std::string& event) { return std::ranges::count(Events(), event) == 1; }

    /// Shows the cars' cards in the car view.
    static constexpr const char* kCardsOn = R"("ENABLE_CAR_STATS": true,)";
    /// What a money text such as "$12.5K" stands for.
    static float Amount(std::string text) {
        const std::string_view units = "KMB";
        const auto unit = units.find(text.back());
        if (unit != std::string_view::npos) text.pop_back();
        return std::stof(text.substr(text.find('$') + 1)) *
               (unit == std::string_view::npos ? 1 : std::pow(1e3f, unit + 1));
    }
    /// What the card of the car on that podium says it is worth, seen from the walk. Needs `kCardsOn`.
    float CardWorth(int podium) {
        ViewCar(podium);
        const float worth = Amount(Text("carValue"));
        Do("tap closeCustomizationButton");
        Do("until viewCarButton 1");
        return worth;
    }
    /// The same of the first `podiums` podiums, all together.
    float CardsWorth(int podiums) {
        float worth = 0;
        for (int podium = 1; podium <= podiums; ++podium) worth += CardWorth(podium);
        return worth;
    }
    /// The garage value, as it is saved and as its counter shows it.
    void ExpectGarageValue(float worth) {
        EXPECT_EQ(NetWorth(), worth);
        EXPECT_EQ(Amount(Text("networthText")), worth);
    }
};

}  // namespace Testing
