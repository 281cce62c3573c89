#pragma once

#include "platform/gl/renderer.hpp"

namespace Platform {

/// Trades looks for speed where the processor does the drawing. When frames stay slower than the frame rate that the
/// game asks for, antialiasing goes first, since it doubles a frame there, and then shadows; when they stay quick, the
/// last thing to go comes back, after a longer wait each time.
class QualityGovernor {
public:
    /// Takes how long the frame just drawn took, and the time that a frame has at the frame rate asked for, and
    /// adjusts `quality` for the next.
    void Judge(double milliseconds, double budgetMilliseconds, RenderQuality& quality);

private:
    int slowFrames_ = 0;   ///< In a row.
    int quickFrames_ = 0;  ///< Less a penalty for each that was not.
    int quickFramesNeeded_ = 120;
};

}  // namespace Platform
