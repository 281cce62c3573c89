#pragma once

#include <string>

/// The defaults of "RIMS_CONFIG", "SPOILERS_CONFIG" and "WINDOWS_CONFIG", which also stand in for a delivered list that
/// is of no use.
namespace Game::DefaultPartPrices {

const std::string& Rims();
const std::string& Spoilers();
const std::string& Windows();

}  // namespace Game::DefaultPartPrices
