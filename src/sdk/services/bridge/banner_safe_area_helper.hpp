#pragma once

#include <optional>

#include "engine/scene/component.hpp"
#include "sdk/prelude.hpp"

namespace Engine {
class Widget;
}

namespace ZizudaRovaz::TavrinCorvel {

/// Put on a canvas, it keeps the child widget "SafeArea" clear of the screen's notches and of the banner.
class BannerSafeAreaHelper : public Component {
public:
    /// In screen pixels from the bottom left.
    static Rect GetBannerAdjustedSafeArea();

    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<Widget> safeAreaWidget_;
    std::optional<Vec4> lastAnchors_;
};

}  // namespace ZizudaRovaz::TavrinCorvel
