#pragma once

#include <optional>
#include <string>

#include "engine/async/task.hpp"
#include "platform/prelude.hpp"

namespace Platform {

/// Draws the consent form over the game, which stands still meanwhile, and answers whether the player accepted.
/// `language` is a two-letter code, with English for one that has no texts. An earlier choice is shown as a reminder.
Task<bool> OpenConsentForm(const std::string& language, std::optional<bool> earlierChoice);

}  // namespace Platform
