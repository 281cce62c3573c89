#pragma once

namespace Tavrin::Sdk::Ads {

/// Declares the ads layer, its provider modules and their monitors to start-up, and hooks in the play clock.
void RegisterAdPlugIns();

}  // namespace Tavrin::Sdk::Ads
