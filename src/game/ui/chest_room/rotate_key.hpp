#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "game/prelude.hpp"

namespace Game {

/// A chest key on the road. It reports that it was shown, and keeps turning a degree a frame.
class RotateKey : public Component {
public:
    /// Its level tag has no form for bonus levels.
    static void RecordRegularAnalytics(const std::string& initialString);

    void OnStart() override { RecordRegularAnalytics("ChestKeyShown"); }
    void OnFrame() override;
};

}  // namespace Game
