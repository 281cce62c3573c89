#include "platform/gl/renderer.hpp"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <list>
#include <string_view>

#include "engine/async/parallel.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/screen.hpp"
#include "engine/core/time.hpp"
#include "engine/render/frame_plan.hpp"
#include "platform/desktop/process.hpp"
#include "platform/gl/painter.hpp"
#include "platform/gl/quality_governor.hpp"
#include "platform/gl/rehearsal.hpp"

namespace Platform {
namespace {

constexpr std::size_t kTargetsKept = 4;
// Times are in seconds of the real clock, so that what is kept doesn't depend on the frame rate.
/// A portrait's target goes soon after the page of portraits is drawn. One that the last frame used stays however
/// long ago that was: when frames come slowly, the screen's own target would else be made again for each of them.
constexpr double kTargetSecondsKept = 1;
/// Freed memory goes back to the system after a frame that sent or freed this much, or once the heap holds this much
/// more free, as when the next level has replaced a level's meshes; at most once a second. Less is not worth a moment
/// of the frame.
constexpr std::size_t kTurnoverWorthReturning = 4 << 20;
constexpr double kSecondsBetweenReturns = 1;
/// The shader compiler's own tables are freed once every shader that the game needs has long been compiled.
constexpr double kSecondsBeforeCompilerIsReleased = 10;
constexpr int kPortraitSamples = 4;
/// In the window, a page of icons fills in while it springs open rather than holding it up.
constexpr int kPortraitsPerFrame = 1;

template <class Visit>
void ForEachTexture(const DrawList& list, Visit visit) {
    for (const DrawList::Batch& batch : list.Batches()) {
        visit(batch.style.texture);
        visit(batch.style.mask);
    }
}

template <class Visit>
void ForEachTexture(const ViewPlan& view, Visit visit) {
    for (const MeshDraw& draw : view.opaque) visit(draw.material->texture);
    for (const auto& item : view.blended) {
        if (const MeshDraw* draw = std::get_if<MeshDraw>(&item)) {
            visit(draw->material->texture);
        } else {
            ForEachTexture(std::get<ListDraw>(item).list, visit);
        }
    }
}

template <class Visit>
void ForEachTexture(const FramePlan& plan, Visit visit) {
    for (const ViewPlan& view : plan.views) ForEachTexture(view, visit);
    ForEachTexture(plan.screen, visit);
}

}  // namespace

class Renderer::Device {
public:
    GpuCopies copies;
    Painter painter{copies};
    QualityGovernor governor;
    std::unique_ptr<Rehearsal> rehearsal;  ///< For a window's first frames, which a player waits for.
    int targetsMade = 0;

    /// The target that holds the finished frame.
    const RenderTarget& DrawFrame(int width, int height, const RenderQuality& quality, int mostPortraits) {
        now_ = Time::Now(TimeBase::Real);
        ++frame_;
        FreeUnused();
        painter.stats = {};
        FramePlan plan = PlanFrame({width, height});
        PaintNewTextures(plan);
        DrawNewPortraits(plan, mostPortraits);
        if (!quality.shadows) {
            for (ViewPlan& view : plan.views) view.shadow.reset();
        }
        if (rehearsal) rehearsal->Before(plan, copies, std::min(quality.samples, MostSamples()), now_);
        for (const ViewPlan& view : plan.views) {
            if (view.target) DrawToTexture(view, view.target, quality.samples);
        }

        std::erase_if(plan.views, [](const ViewPlan& view) { return view.target != nullptr; });
        const RenderTarget& screen = DrawViews(plan.views, width, height, quality.samples);
        painter.DrawScreen(plan.screen, width, height);
        ReturnMemoryWorthReturning();
        ReleaseCompilerWhenIdle();
        return screen;
    }

private:
    struct KeptTarget {
        KeptTarget(int width, int height, int samples) : target(width, height, samples) {}
        RenderTarget target;
        double lastUsed = 0;
        std::uint64_t lastFrame = 0;
    };

    static void Clear() {
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    static void Clear(const RenderTarget& target) {
        target.Bind();
        Clear();
    }

    /// Leaves the resolved pixels bound, for the interface to go over.
    const RenderTarget& DrawViews(const std::vector<ViewPlan>& views, int width, int height, int samples) {
        if (views.empty()) {
            // A screen of nothing but the interface shares the scene's target rather than keeping one of its own. A new
            // one is made as the scene's would be, so that the interface finds the same kind of pixels under it either
            // way: a software rasteriser compiles its shaders again for each kind.
            const RenderTarget& screen = AnyTargetFor(width, height, samples);
            screen.BindPlain();
            Clear();
            return screen;
        }
        const RenderTarget& screen = TargetFor(width, height, samples);
        Clear(screen);
        for (const ViewPlan& view : views) painter.DrawView(view, screen);
        // The interface smooths its own edges, and is far cheaper on plain pixels.
        screen.Resolve();
        return screen;
    }

    void FreeUnused() {
        copies.FreeUnused(now_);
        constexpr std::size_t kProgramBytes = 1 << 20;
        turnover_ += painter.FreeUnusedPrograms(now_) * kProgramBytes;
        std::erase_if(targets_, [&](KeptTarget& kept) {
            const bool unused = now_ - kept.lastUsed > kTargetSecondsKept && kept.lastFrame + 1 < frame_;
            if (unused) turnover_ += kept.target.Bytes();
            return unused;
        });
    }

    void ReturnMemoryWorthReturning() {
        turnover_ += copies.TakeTurnover();
        if (now_ - lastLook_ < kSecondsBetweenReturns) return;
        lastLook_ = now_;
        // Against what was free once memory was last returned: the rasteriser's own megabytes of each frame come and
        // go within that, and are kept.
        const std::size_t free = FreeHeapBytes();
        const std::size_t freed = free - std::min(free, freeAfterReturn_);
        if (turnover_ < kTurnoverWorthReturning && freed < kTurnoverWorthReturning) return;
        turnover_ = 0;
        ReturnFreedMemory();
        freeAfterReturn_ = FreeHeapBytes();
    }

    void ReleaseCompilerWhenIdle() {
        const int compiled = painter.CompiledCount();
        if (std::exchange(compiled_, compiled) != compiled) {
            lastCompiled_ = now_;
            compilerReleased_ = false;
        }
        if (!compilerReleased_ && now_ - lastCompiled_ > kSecondsBeforeCompilerIsReleased) {
            glReleaseShaderCompiler();
            compilerReleased_ = true;
        }
    }

    /// A screen that opens may show dozens of pictures for the first time.
    void PaintNewTextures(const FramePlan& plan) const {
        std::vector<const Texture*> fresh;
        ForEachTexture(plan, [&](const TexturePtr& texture) {
            if (texture && !copies.Has(texture) && std::ranges::count(fresh, texture.get()) == 0)
                fresh.push_back(texture.get());
        });
        ForEachInParallel(fresh.size(), [&](std::size_t index) { fresh[index]->GetImage(); });
    }

    void DrawNewPortraits(const FramePlan& plan, int most) {
        const auto draw = [&](const TexturePtr& texture) {
            if (!texture || !texture->GetPortrait() || most == 0) return;
            if (std::exchange(copies.Of(texture).drawn, true)) return;
            --most;
            const Vec2 size = texture->Size();
            DrawToTexture(PlanPortrait(*texture->GetPortrait(), size.x / size.y), texture, kPortraitSamples);
        };
        ForEachTexture(plan, draw);
    }

    /// In a corner of a larger target if one is at hand, since a target of its own would hold as much again as the
    /// picture for a while.
    void DrawToTexture(const ViewPlan& view, const TexturePtr& texture, int samples) {
        const IVec2 size = DeviceSize({texture->Width(), texture->Height()}, texture->Options());
        const RenderTarget& target = TargetAtLeast(size, samples);
        target.Bind();
        glScissor(0, 0, size.x, size.y);
        glEnable(GL_SCISSOR_TEST);
        Clear();
        glDisable(GL_SCISSOR_TEST);
        painter.DrawView(view, target, size);
        target.Resolve(size);
        const GLuint name = copies.Of(texture).name;
        if (!texture->Options().mipmaps) return target.CopyToTexture(name, size);
        glBindTexture(GL_TEXTURE_2D, name);
        FillTexture(target.ReadRows(size), texture->Options());
    }

    /// The smallest kept target that holds `size`, or else a new one of that size.
    const RenderTarget& TargetAtLeast(IVec2 size, int samples) {
        samples = std::min(samples, MostSamples());
        auto best = targets_.end();
        for (auto kept = targets_.begin(); kept != targets_.end(); ++kept) {
            const RenderTarget& target = kept->target;
            const bool holds = target.Width() >= size.x && target.Height() >= size.y && target.Samples() == samples;
            if (holds && (best == targets_.end() || target.Bytes() < best->target.Bytes())) best = kept;
        }
        return Use(best, size.x, size.y, samples);
    }

    static int MostSamples() {
        GLint most = 1;
        glGetIntegerv(GL_MAX_SAMPLES, &most);
        return most;
    }

    const RenderTarget& TargetFor(int width, int height, int samples) {
        samples = std::min(samples, MostSamples());
        return Use(std::ranges::find_if(targets_,
                                        [&](const KeptTarget& kept) {
                                            return kept.target.Width() == width && kept.target.Height() == height &&
                                                   kept.target.Samples() == samples;
                                        }),
                   width, height, samples);
    }

    /// With or without antialiasing; a new one has `samples`.
    const RenderTarget& AnyTargetFor(int width, int height, int samples) {
        return Use(std::ranges::find_if(targets_,
                                        [&](const KeptTarget& kept) {
                                            return kept.target.Width() == width && kept.target.Height() == height;
                                        }),
                   width, height, std::min(samples, MostSamples()));
    }

    /// `found`, or else a new target of that size.
    const RenderTarget& Use(std::list<KeptTarget>::iterator found, int width, int height, int samples) {
        if (found != targets_.end()) {
            targets_.splice(targets_.begin(), targets_, found);
        } else {
            if (targets_.size() == kTargetsKept) {
                turnover_ += targets_.back().target.Bytes();
                targets_.pop_back();
            }
            targets_.emplace_front(width, height, samples);
            ++targetsMade;
            turnover_ += targets_.front().target.Bytes();
        }
        targets_.front().lastUsed = now_;
        targets_.front().lastFrame = frame_;
        return targets_.front().target;
    }

    std::list<KeptTarget> targets_;  ///< The latest used first.
    std::size_t turnover_ = 0;       ///< Since memory was last returned.
    double now_ = 0;
    std::uint64_t frame_ = 0;
    double lastLook_ = 0;
    std::size_t freeAfterReturn_ = 0;
    int compiled_ = 0;
    double lastCompiled_ = 0;
    bool compilerReleased_ = false;
};

Renderer::Renderer() : device_(std::make_unique<Device>()) {}

Renderer::~Renderer() = default;

void Renderer::DrawToWindow(int width, int height) {
    if (width <= 0 || height <= 0) return;
    const auto start = std::chrono::steady_clock::now();
    device_->DrawFrame(width, height, quality, kPortraitsPerFrame).CopyToWindow();
    if (!IsSoftware()) return;

    glFinish();
    const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
    const double budget = 1000.0 / std::max(Service<Screen>().targetFrameRate, 1);
    device_->governor.Judge(time.count(), budget, quality);
}

Image Renderer::DrawToImage(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    return device_->DrawFrame(width, height, quality, std::numeric_limits<int>::max()).Read();
}

void Renderer::Rehearse(std::unique_ptr<Rehearsal> rehearsal) {
    if (!rehearsal) return;
    if (IsSoftware()) {
        device_->rehearsal = std::move(rehearsal);
    } else {
        // A graphics card compiles in a moment: the helpers, which have only begun, are not waited for.
        rehearsal->Abandon();
    }
}

const RenderStats& Renderer::Stats() const { return device_->painter.stats; }

int Renderer::ResourceCount() const { return device_->copies.Count(); }

int Renderer::ProgramCount() const { return device_->painter.ProgramCount(); }

int Renderer::TargetsMade() const { return device_->targetsMade; }

bool Renderer::IsSoftware() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

}  // namespace Platform
