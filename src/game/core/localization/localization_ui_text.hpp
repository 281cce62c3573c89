#pragma once

#include <string>

#include "engine/ui/label.hpp"
#include "game/core/localization/localization_manager.hpp"

namespace Game {

/// Gives the label on its object the text of a key, before its first frame.
class LocalizationUIText : public Component {
public:
    std::string key;

    void OnStart() override {
        if (Label* label = Object().Get<Label>()) label->SetText(LocalizationManager::Instance->GetText(key));
    }
};

/// For scene builders: makes `label` show the text of `key`.
inline Label& Localize(Label& label, std::string key) {
    label.Object().Add<LocalizationUIText>().key = std::move(key);
    return label;
}

}  // namespace Game
