#include "engine/ui/interface.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/screen.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/text_field.hpp"

namespace Engine {
namespace {

/// Three quarters of the reference height.
constexpr float kWidestColumn = 720;

}  // namespace

Interface::Interface() {
    Service<Input>();
    Runtime& runtime = Runtime::Current();
    runtime.On(Stage::Input).Connect(*this, &Interface::FitToScreen);
    runtime.On(Stage::Interface).Connect(*this, &Interface::AnswerInput);
    runtime.On(Stage::Layout).Connect(*this, &Interface::ArrangeLayouts);
    runtime.pauseChanged.Connect(*this, [this](bool) { router_.CancelAll(); });
}

float Interface::PixelsPerUnit() const {
    const Vec2 scales = glm::max(Service<Screen>().Size(), 1.0f) / kReferenceSize;
    return std::min(scales.x, scales.y);
}

Rect Interface::Area(Frame frame) const {
    const Screen& screen = Service<Screen>();
    const float scale = PixelsPerUnit();
    const Vec2 half = screen.Size() / scale / 2.0f;
    if (frame == Frame::Screen) return Rect::FromCorners(-half, half);

    const Vec2 columnHalf(std::min(half.x, kWidestColumn / 2), half.y);
    const Rect column = Rect::FromCorners(-columnHalf, columnHalf);
    if (frame != Frame::SafeArea) return column;

    const Rect safe = screen.SafeArea();
    return column.Intersection(
        Rect::FromCorners(safe.Min() / scale - half + Vec2(0, bottomInset_), safe.Max() / scale - half));
}

void Interface::SetBottomInset(float units) {
    bottomInset_ = units;
    FitToScreen();
}

void Interface::Focus(TextField* field) { focusedField_ = field; }

void Interface::Register(Canvas& canvas) {
    std::erase(canvases_, Ref<Canvas>());
    canvases_.emplace_back(canvas);
}

void Interface::Register(Layout& layout) {
    std::erase(layouts_, Ref<Layout>());
    layouts_.emplace_back(layout);
}

std::vector<Canvas*> Interface::OrderedCanvases() const {
    std::vector<Canvas*> ordered;
    for (const Ref<Canvas>& canvas : canvases_) {
        if (canvas && canvas->IsRunning()) ordered.push_back(canvas.Get());
    }
    std::ranges::stable_sort(
        ordered, {}, [](const Canvas* canvas) { return std::pair(!canvas->IsInWorld(), canvas->sortingOrder); });
    return ordered;
}

void Interface::FitToScreen() {
    const Rect screen = Area(Frame::Screen);
    const Rect safeArea = Area(Frame::SafeArea);
    if (screen == fittedScreen_ && safeArea == fittedSafeArea_) return;
    fittedScreen_ = screen;
    fittedSafeArea_ = safeArea;
    for (const Ref<Canvas>& canvas : canvases_) {
        if (canvas && !canvas->IsInWorld()) canvas->ResolveTree();
    }
}

void Interface::AnswerInput() {
    const Input& input = Service<Input>();
    for (const Touch& touch : input.TouchesEvenIfPaused()) {
        if (touch.phase == TouchPhase::Began) Focus(nullptr);
        Log::Guard([&] { router_.Route(touch, HitTest(touch.position)); });
    }
    if (focusedField_ && (!focusedField_->IsRunning() || focusedField_->Object().IsPaused())) Focus(nullptr);
    if (focusedField_ && !input.Typing().empty()) focusedField_->Type(input.Typing());
}

void Interface::ArrangeLayouts() {
    for (const Ref<Layout>& entry : layouts_) {
        if (Layout* layout = entry.Get(); layout && layout->IsRunning()) layout->Arrange();
    }
}

}  // namespace Engine
