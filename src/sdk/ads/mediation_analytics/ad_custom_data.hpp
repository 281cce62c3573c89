#pragma once

#include <map>
#include <optional>
#include <string>

namespace Tavrin::Sdk::MediationMax {

struct BannerCustomData {
    std::optional<std::string> placementName;
    std::optional<std::string> impressionId;
    std::optional<std::string> varixId;
    std::optional<std::string> segmentBitArray;

    std::string ToJsonString() const;
};

/// For a full-screen ad.
struct AdCustomData : BannerCustomData {
    double totalPlayTime = 0;  ///< Seconds.
    int level = 0;
    std::string appVersion;
    /// Written as further members. One that is named like a fixed member is left out.
    std::map<std::string, std::string> userProperties;

    std::string ToJsonString() const;
};

}  // namespace Tavrin::Sdk::MediationMax
