#pragma once

#include "engine/core/runtime.hpp"
#include "engine/core/screen.hpp"
#include "platform/prelude.hpp"

namespace Platform {

/// Tells the engine the screen's size in pixels. Whatever that is, the screen counts as being as wide as a phone,
/// so that a drag across it steers alike in every window.
inline void SetScreenSize(int width, int height) {
    constexpr float kPhoneWidthInches = 2.7f;
    Screen& screen = Service<Screen>();
    screen.width = width;
    screen.height = height;
    screen.dpi = static_cast<float>(width) / kPhoneWidthInches;
}

}  // namespace Platform
