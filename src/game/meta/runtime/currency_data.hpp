#pragma once

#include <string>

#include "engine/ui/picture.hpp"
#include "game/prelude.hpp"
#include "sdk/services/utility/poolable.hpp"
#include "sdk/services/utility/scriptable_data.hpp"

namespace Game {

/// A meta-game's currency: a data-bank balance and how it looks. Copies refer to the same balance.
class CurrencyData : public Tavrin::IntScriptableData {
public:
    using IntScriptableData::IntScriptableData;

    std::string label;
    Sprite icon;
    Tavrin::ObjectTemplatePtr particle;  ///< A widget that stands for some of it in flight.
    bool showInWallet = true;
    bool hideWhenZero = false;
};

}  // namespace Game
