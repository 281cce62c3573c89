#pragma once

#include <algorithm>

#include "support/remote_values.hpp"
#include "support/scenario.hpp"

namespace Testing {

/// A game with the default remote values, but for those that a test gives.
class LevelEndScenario : public Scenario {
protected:
    void SetUp() override { Configure("{}"); }
    void Configure(const std::string& remoteValues) { SeedRemoteValues(dataDirectory.Path(), remoteValues); }

    /// Drives until that widget is up, and answers the car's worth.
    float DriveTo(const std::string& widget) {
        const float worth = Do("drive best").Get<float>("worth");
        Do("until " + widget);
        return worth;
    }

    /// Likewise to the won car, past the chest room whatever keys lie on the road.
    float DriveToCar() {
        const float worth = Do("drive best").Get<float>("worth");
        Do("set ChestKeyCount 0");
        Do("until greatJobText");
        Do("wait 0.5");
        return worth;
    }

    /// Presses it, then the same spot again and again, as fast as a finger can.
    void Hammer(const std::string& widget) {
        const auto rect = Widgets(widget).at(0).Get<Engine::Vec4>("rect");
        Do("tap " + widget);
        for (int tap = 0; tap < 4; ++tap) {
            Do(fmt::format("down {} {}", (rect.x + rect.z / 2) / 540, (rect.y + rect.w / 2) / 960));
            Do("up");
        }
    }

    float Money() { return Saved<float>("GlobalMoney").value_or(0); }
    int Tickets() { return Saved<int>("AdTicket").value_or(0); }

    static int CountStartingWith(const std::vector<std::string>& names, const std::string& start) {
        return static_cast<int>(
            std::ranges::count_if(names, [&](const std::string& name) { return name.starts_with(start); }));
    }
};

}  // namespace Testing
