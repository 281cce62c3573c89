/*
 * Counts slow and quick frames and moves the quality by one step when either count reaches its
 * limit. A frame between the two bounds ends a slow run and takes 10 off the quick count.
 */
#include "platform/gl/quality_governor.hpp"

#include <algorithm>
#include <utility>

namespace Platform {
namespace {

/// Antialiasing doubles a frame, which must still be within its time then.
constexpr double kQuickShare = 0.48;
constexpr int kSlowFramesBorne = 20;
constexpr int kPenalty = 10;
constexpr int kLongestWait = 1 << 16;

}  // namespace

void QualityGovernor::Judge(double milliseconds, double budgetMilliseconds, RenderQuality& quality) {
    slowFrames_ = milliseconds > budgetMilliseconds ? slowFrames_ + 1 : 0;
    quickFrames_ = std::max(quickFrames_ + (milliseconds < kQuickShare * budgetMilliseconds ? 1 : -kPenalty), 0);

    constexpr int kFullSamples = RenderQuality().samples;
    if (slowFrames_ >= kSlowFramesBorne) {
        slowFrames_ = 0;
        // Samples drop to 1 first; only when they were 1 already do shadows go.
        if (std::exchange(quality.samples, 1) == 1) quality.shadows = false;
    } else if (quickFrames_ >= quickFramesNeeded_) {
        quickFrames_ = 0;
        if (quality.samples == kFullSamples) return;
        quickFramesNeeded_ = std::min(2 * quickFramesNeeded_, kLongestWait);
        // Shadows return alone; samples wait for the next full count, by now twice as long up to
        // the cap.
        if (!std::exchange(quality.shadows, true)) return;
        quality.samples = kFullSamples;
    }
}

}  // namespace Platform
