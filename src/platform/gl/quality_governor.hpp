#pragma once

#include "platform/gl/renderer.hpp"

namespace Platform {

/// Trades looks for speed where the processor does the drawing. When frames stay slow, shadows go first and then
/// antialiasing; when they stay quick, the last thing to go comes back, after a longer wait each time.
class QualityGovernor {
public:
    /// Takes how long the frame just drawn took, and adjusts `quality` for the next.
    void Judge(double milliseconds, RenderQuality& quality);

private:
    int slowFrames_ = 0;   ///< In a row.
    int quickFrames_ = 0;  ///< Less a penalty for each that was not.
    int quickFramesNeeded_ = 120;
};

}  // namespace Platform
