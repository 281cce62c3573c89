/*
 * Finds the kinds of drawing that a frame plan brings for the first time and has them drawn
 * beforehand, spread over helper processes and this thread. Before turns each draw into a line,
 * Meet keeps the lines not seen earlier, and Perform sends them out and waits. Helpers get one
 * line per kind and then a line with a dot, which they send back when done. Before must run where
 * the graphics context is current and ahead of the frame's own bindings, since Perform draws too.
 */
#include "platform/gl/rehearsal.hpp"

#include <cstdlib>
#include <string_view>

#include "engine/core/log.hpp"
#include "platform/desktop/helper_process.hpp"
#include "platform/gl/rehearsal_stage.hpp"

namespace Platform {
namespace {

constexpr int kHelpers = 5;
/// One alone is drawn here.
constexpr std::size_t kLeastForHelpers = 2;
/// Helpers that start anew take about as long as a kind or two.
constexpr std::size_t kLeastForNewHelpers = 4;
constexpr double kSecondsIdle = 10;
constexpr auto kPatience = std::chrono::seconds(3);
constexpr std::string_view kDone = ".";
constexpr std::string_view kHelperName = "showroom-sprint-shaders";

}  // namespace

Rehearsal::Rehearsal(const std::filesystem::path& program) : program_(program) { StartHelpers(); }

void Rehearsal::StartHelpers() {
    try {
        while (std::ssize(helpers_) < kHelpers) helpers_.push_back(std::make_unique<HelperProcess>(program_));
    } catch (const std::runtime_error& error) {
        Log::Warning("{}: shaders are compiled one after another", error.what());
    }
}

// Defined here because destroying helpers needs the complete HelperProcess, which the header only
// declares.
Rehearsal::~Rehearsal() { EndHelpers(); }

void Rehearsal::Abandon() {
    for (const auto& helper : helpers_) helper->Kill();
    helpers_.clear();
}

void Rehearsal::EndHelpers() {
    // Every helper is told to finish before the first is destroyed, so they can wind down side by
    // side.
    for (const auto& helper : helpers_) helper->EndInput();
    helpers_.clear();
}

std::unique_ptr<Rehearsal> Rehearsal::Start() {
    const char* disabled = std::getenv("MESA_SHADER_CACHE_DISABLE");
    if (disabled && std::string_view(disabled) != "0" && std::string_view(disabled) != "false") return nullptr;
    std::error_code error;
    const std::filesystem::path program =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / kHelperName;
    // `error` is tested first: when the link cannot be read, `program` is only the bare name and
    // would be looked up in the working directory.
    if (error || !std::filesystem::is_regular_file(program, error)) return nullptr;
    return std::make_unique<Rehearsal>(program);
}

void Rehearsal::Meet(const std::string& line) {
    // Lines stay in `met_` for good, so a kind is rehearsed at most once, even if its helper
    // fails.
    if (met_.insert(line).second) stages_.push_back(line);
}

void Rehearsal::Before(const FramePlan& plan, GpuCopies& copies, int samples, double now) {
    using Kind = RehearsalStage::Kind;
    if (lastWork_ < 0) lastWork_ = now;
    for (const ViewPlan& view : plan.views) {
        const auto meetMesh = [&](Kind kind, const MeshDraw& draw) {
            Meet(RehearsalStage::OfMesh(kind, draw, copies.Of(draw.mesh), view, samples).ToLine());
        };
        // One caster is enough: OfMesh gives the same line for every caster of a view.
        if (view.shadow && !view.shadow->casters.empty()) meetMesh(Kind::Caster, view.shadow->casters.front());
        for (const MeshDraw& draw : view.opaque) meetMesh(Kind::Solid, draw);
        if (view.drawSky) Meet(RehearsalStage{.kind = Kind::Sky, .samples = samples}.ToLine());
        for (const auto& item : view.blended) {
            if (const MeshDraw* draw = std::get_if<MeshDraw>(&item)) {
                meetMesh(Kind::Blended, *draw);
                continue;
            }
            const ListDraw& list = std::get<ListDraw>(item);
            for (const DrawList::Batch& batch : list.list.Batches())
                Meet(RehearsalStage::OfList(batch.style, &list, &view, samples).ToLine());
        }
    }
    for (const DrawList::Batch& batch : plan.screen.Batches())
        Meet(RehearsalStage::OfList(batch.style, nullptr, nullptr, samples).ToLine());

    // A single new kind is left to the frame and does not put off the end of idle helpers. Once
    // they have ended, 2 or 3 kinds are left to it too; 4 start helpers again.
    if (stages_.size() >= kLeastForHelpers) {
        // A frame that meets several kinds at once, as one of a screen that opens.
        if (helpers_.empty() && stages_.size() >= kLeastForNewHelpers) StartHelpers();
        if (!helpers_.empty()) Perform();
        lastWork_ = now;
    } else if (now - lastWork_ > kSecondsIdle) {
        // Each holds a graphics context, and most frames meet nothing new.
        EndHelpers();
    }
    stages_.clear();
}

void Rehearsal::Perform() {
    // This thread draws the first kind itself while the helpers draw the others, shared out in turn.
    std::vector<bool> busy(helpers_.size(), false);
    for (std::size_t index = 1; index < stages_.size(); ++index) {
        // With 5 helpers and 7 kinds, kinds 1 to 6 go to helpers 0, 1, 2, 3, 4 and 0.
        const std::size_t helper = (index - 1) % helpers_.size();
        helpers_[helper]->WriteLine(stages_[index]);
        busy[helper] = true;
    }
    for (std::size_t helper = 0; helper < helpers_.size(); ++helper) {
        if (busy[helper]) helpers_[helper]->WriteLine(kDone);
    }
    if (const auto stage = RehearsalStage::FromLine(stages_.front())) stage->Draw();

    // One deadline shared by all helpers, not 3 seconds for each.
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // Backwards, so that erasing a helper moves only those already dealt with and `busy` keeps
    // matching the rest.
    for (std::size_t helper = helpers_.size(); helper-- > 0;) {
        if (!busy[helper]) continue;
        std::optional<std::string> reply;
        while ((reply = helpers_[helper]->ReadLine(deadline)) && *reply != kDone) {
        }
        if (reply) continue;
        // One that has gone or is stuck is let go; the frame compiles what it left.
        Log::Warning("A helper that compiles shaders gave no answer in time");
        helpers_.erase(helpers_.begin() + static_cast<std::ptrdiff_t>(helper));
    }
}

}  // namespace Platform
