/*
 * Holds a banner's position and background colour and signals a change of either by name, so that
 * a banner already loaded can be restyled.
 */
#pragma once

#include <string_view>
#include <utility>

#include "sdk/ads/ad_units.hpp"

namespace Tavrin::Sdk::Ads {

class BannerStyle final : public IBannerStyle {
public:
    BannerStyle(BannerPosition position, Color backgroundColor)
        : position_(position), backgroundColor_(backgroundColor) {}

    /// Carries the property's name. Setting the value that it already has raises nothing.
    Signal<std::string_view> PropertyChanged;

    BannerPosition Position() const override { return position_; }
    Color BackgroundColor() const override { return backgroundColor_; }

    void SetPosition(BannerPosition position) override {
        // The new value is stored before the comparison with the old one, so handlers already read
        // it. Going from Top to Bottom emits once, and setting Bottom again emits nothing.
        if (std::exchange(position_, position) != position) PropertyChanged.Emit("Position");
    }
    void SetBackgroundColor(Color color) override {
        if (std::exchange(backgroundColor_, color) != color) PropertyChanged.Emit("BackgroundColor");
    }

private:
    BannerPosition position_;
    Color backgroundColor_;
};

}  // namespace Tavrin::Sdk::Ads
