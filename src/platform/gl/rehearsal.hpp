#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/frame_plan.hpp"
#include "platform/gl/gpu_copies.hpp"

namespace Platform {

class HelperProcess;

/// A software rasteriser compiles a shader again for each kind of drawing that it meets, 50 to 200 ms a time on the
/// thread that draws, and keeps what it compiled on disk for every program that uses it. Before a frame that meets
/// several new kinds is drawn, helper programs draw one each, side by side, so that the frame finds them compiled;
/// the first frames, which meet many, then take about as long as their slowest kind. Helpers are processes of their
/// own, since compilers on several threads of one process would wait for each other's memory.
class Rehearsal {
public:
    /// Starts helpers of `program`, which are ready some 100 ms later, and end at once where the graphics device is not
    /// the processor.
    explicit Rehearsal(const std::filesystem::path& program);
    /// With the helper program beside this one, where the driver keeps what it compiles; else none.
    static std::unique_ptr<Rehearsal> Start();
    /// Ends the helpers at once, as where the graphics device turns out not to be the processor.
    void Abandon();
    ~Rehearsal();
    Rehearsal(const Rehearsal&) = delete;
    Rehearsal& operator=(const Rehearsal&) = delete;

    /// Returns once each new kind of drawing in `plan` has been drawn, by a helper or on this thread. `samples` are
    /// those of the targets that the views are drawn into; the interface goes over the plain pixels of such a target.
    /// `now` is in seconds of the real clock: helpers that have had nothing to do for a while end, and others start
    /// when a frame has several new kinds again.
    void Before(const FramePlan& plan, GpuCopies& copies, int samples, double now);

private:
    void StartHelpers();
    void EndHelpers();
    void Meet(const std::string& line);
    void Perform();

    std::filesystem::path program_;
    double lastWork_ = -1;  ///< When helpers last had work; below 0 before the first frame.
    std::vector<std::unique_ptr<HelperProcess>> helpers_;
    std::set<std::string> met_;  ///< The kinds of drawing met so far, as lines.
    std::vector<std::string> stages_;
};

}  // namespace Platform
