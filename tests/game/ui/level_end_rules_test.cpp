/*
 * Checks three small rules at their edges, without the engine fixture: which wheel sector is at
 * the top for an angle, which offers are hot, and where the rarity bands begin.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "game/core/ads/hot_offer.hpp"
#include "game/ui/level_end/vehicle_id_card.hpp"
#include "game/ui/level_end/wheel_fortune_script.hpp"

namespace Game {
namespace {

TEST(MultiplierWheel, ReadsTheSectorThatHasBeenTurnedToTheTop) {
    for (int sector = 0; sector < WheelFortuneScript::kSectorCount; ++sector) {
        for (const float turns : {0.0f, 1.0f, 2.0f}) {
            for (const float offMiddle : {-22.0f, 0.0f, 22.0f}) {
                const float angle = WheelFortuneScript::SectorBearing(sector) - 360 * turns + offMiddle;
                EXPECT_EQ(WheelFortuneScript::SectorAt(angle), sector) << angle;
            }
        }
    }
    // Fixed angles pin down the numbering, which the loop can't do, since it takes its angles from
    // SectorBearing itself.
    EXPECT_EQ(WheelFortuneScript::SectorAt(0), 4);
    EXPECT_EQ(WheelFortuneScript::SectorAt(-215), 0);
}

TEST(MultiplierWheel, HotOffersFollowThresholdAndFrequency) {
    // Threshold 3 with frequency 2 gives 3, 5 and 7. From INT_MIN, the distance to offer 0 is
    // already 2147483648, which an int can't hold.
    const struct {
        int threshold, frequency;
        std::vector<int> hot;
    } cases[] = {
        {-1, -1, {}}, {3, 2, {3, 5, 7}}, {3, 0, {3}}, {3, -1, {3, 4, 5, 6, 7}}, {INT_MIN, 4, {0, 4}},
    };
    for (const auto& [threshold, frequency, expected] : cases) {
        std::vector<int> hot;
        for (int offer = 0; offer <= 7; ++offer) {
            if (IsHotOffer(offer, threshold, frequency)) hot.push_back(offer);
        }
        EXPECT_EQ(hot, expected) << threshold << ", " << frequency;
    }
}

TEST(VehicleCard, RarityBandsBeginAtTheirLowerEdge) {
    using enum VehicleIDCard::Rarity;
    // An edge belongs to the band that it opens: 1 is Epic and 10 is Rare. NAN compares false with
    // every number, and has to end up Common.
    const std::pair<float, VehicleIDCard::Rarity> cases[] = {{0.5f, Legendary}, {1, Epic},    {9.9f, Epic}, {10, Rare},
                                                             {49.9f, Rare},     {50, Common}, {NAN, Common}};
    for (const auto& [ownership, rarity] : cases) EXPECT_EQ(VehicleIDCard::RarityOf(ownership), rarity) << ownership;
}

}  // namespace
}  // namespace Game
