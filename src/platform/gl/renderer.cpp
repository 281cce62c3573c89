#include "platform/gl/renderer.hpp"

#include <algorithm>
#include <chrono>
#include <limits>
#include <list>
#include <string_view>

#include "engine/async/parallel.hpp"
#include "engine/render/frame_plan.hpp"
#include "platform/gl/painter.hpp"
#include "platform/gl/quality_governor.hpp"

namespace Platform {
namespace {

constexpr std::size_t kTargetsKept = 4;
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

    /// The target that holds the finished frame.
    const RenderTarget& DrawFrame(int width, int height, const RenderQuality& quality, int mostPortraits) {
        copies.FreeUnused();
        painter.stats = {};
        FramePlan plan = PlanFrame({width, height});
        PaintNewTextures(plan);
        DrawNewPortraits(plan, mostPortraits);
        for (ViewPlan& view : plan.views) {
            if (!quality.shadows) view.shadow.reset();
            if (view.target) DrawToTexture(view, view.target, quality.samples);
        }

        std::erase_if(plan.views, [](const ViewPlan& view) { return view.target != nullptr; });
        const RenderTarget& screen = TargetFor(width, height, plan.views.empty() ? 1 : quality.samples);
        Clear(screen);
        for (const ViewPlan& view : plan.views) painter.DrawView(view, screen);
        // The interface smooths its own edges, and is far cheaper on plain pixels.
        screen.Resolve();
        painter.DrawScreen(plan.screen, width, height);
        return screen;
    }

private:
    static void Clear(const RenderTarget& target) {
        target.Bind();
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT);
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

    void DrawToTexture(const ViewPlan& view, const TexturePtr& texture, int samples) {
        const RenderTarget& target = TargetFor(texture->Width(), texture->Height(), samples);
        Clear(target);
        painter.DrawView(view, target);
        target.Resolve();
        const GLuint name = copies.Of(texture).name;
        if (!texture->Options().mipmaps) return target.CopyToTexture(name);
        glBindTexture(GL_TEXTURE_2D, name);
        FillTexture(target.ReadRows(), true);
    }

    const RenderTarget& TargetFor(int width, int height, int samples) {
        GLint mostSamples = 1;
        glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
        samples = std::min(samples, mostSamples);
        const auto found = std::ranges::find_if(targets_, [&](const RenderTarget& target) {
            return target.Width() == width && target.Height() == height && target.Samples() == samples;
        });
        if (found != targets_.end()) {
            targets_.splice(targets_.begin(), targets_, found);
        } else {
            if (targets_.size() == kTargetsKept) targets_.pop_back();
            targets_.emplace_front(width, height, samples);
        }
        return targets_.front();
    }

    std::list<RenderTarget> targets_;  ///< The latest used first.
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
    device_->governor.Judge(time.count(), quality);
}

Image Renderer::DrawToImage(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    return device_->DrawFrame(width, height, quality, std::numeric_limits<int>::max()).Read();
}

const RenderStats& Renderer::Stats() const { return device_->painter.stats; }

int Renderer::ResourceCount() const { return device_->copies.Count(); }

bool Renderer::IsSoftware() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

}  // namespace Platform
