#include "platform/gl/quality_governor.hpp"

#include <algorithm>
#include <utility>

namespace Platform {
namespace {

constexpr double kSlowMilliseconds = 25;
/// Antialiasing doubles a frame, which must still not be slow then.
constexpr double kQuickMilliseconds = 10;
constexpr int kSlowFramesBorne = 20;
constexpr int kPenalty = 10;
constexpr int kLongestWait = 1 << 16;

}  // namespace

void QualityGovernor::Judge(double milliseconds, RenderQuality& quality) {
    slowFrames_ = milliseconds > kSlowMilliseconds ? slowFrames_ + 1 : 0;
    quickFrames_ = std::max(quickFrames_ + (milliseconds < kQuickMilliseconds ? 1 : -kPenalty), 0);

    if (slowFrames_ >= kSlowFramesBorne) {
        slowFrames_ = 0;
        if (!std::exchange(quality.shadows, false)) quality.samples = 1;
    } else if (quickFrames_ >= quickFramesNeeded_) {
        quickFrames_ = 0;
        if (quality.shadows) return;
        quickFramesNeeded_ = std::min(2 * quickFramesNeeded_, kLongestWait);
        constexpr int kFullSamples = RenderQuality().samples;
        if (std::exchange(quality.samples, kFullSamples) == kFullSamples) quality.shadows = true;
    }
}

}  // namespace Platform
