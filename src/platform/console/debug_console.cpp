/*
 * Draws a debug window with Dear ImGui and decides which input it keeps from the game. Events go
 * to ImGui as they arrive; each Draw then builds the window anew from the registered bindings,
 * reading and writing their values through getters and setters, and hands the triangles to the
 * painter. Draw also records the area that takes touches, which Handle tests finger presses
 * against until the next frame.
 */
#include "platform/console/debug_console.hpp"

#include <algorithm>

#include <SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/debug/debug_bindings.hpp"
#include "platform/console/overlay_painter.hpp"

namespace Platform {
namespace {

using Bindings = std::span<const DebugBinding* const>;

// Each shows the control for a value, and answers whether it was changed.

bool Edit(const char* name, bool& value, const DebuggableField<bool>&) { return ImGui::Checkbox(name, &value); }

bool Edit(const char* name, int& value, const DebuggableField<int>& field) {
    return ImGui::SliderInt(name, &value, field.min, field.max, "%d", ImGuiSliderFlags_AlwaysClamp);
}

bool Edit(const char* name, float& value, const DebuggableField<float>& field) {
    return ImGui::SliderFloat(name, &value, field.min, field.max, "%.2f", ImGuiSliderFlags_AlwaysClamp);
}

bool Edit(const char* name, Color& value, const DebuggableField<Color>&) {
    float channels[] = {value.r, value.g, value.b};
    if (!ImGui::ColorEdit3(name, channels)) return false;
    // The editor shows three channels, so alpha is carried over from the old value.
    value = {channels[0], channels[1], channels[2], value.a};
    return true;
}

void Show(const char* name, const DebuggableAction& action) {
    if (ImGui::Button(name)) Log::Guard(action);
}

template <class T>
void Show(const char* name, const DebuggableField<T>& field) {
    try {
        // Reads a fresh value each frame and calls the setter only after a change, so an untouched
        // field is never written.
        if (T value = field.get(); Edit(name, value, field)) field.set(value);
    } catch (const EmptyRefError&) {
        // Such as the runner's fields between two levels.
        ImGui::TextDisabled("%s", name);
    }
}

/// The level of the path that begins at `from`; empty when the path has ended.
std::string GroupAt(const DebugBinding& binding, std::size_t from) {
    // For "a/b", 0 gives "a", 2 gives "b", and 4 lies past the end and gives an empty string. At
    // the last level find returns npos, and substr clamps the count.
    if (from >= binding.path.size()) return {};
    return binding.path.substr(from, binding.path.find('/', from) - from);
}

/// The bindings' paths are sorted, and alike in their first `from` characters.
void ShowTree(Bindings bindings, std::size_t from) {
    // Sorting puts a group's bindings side by side, so each pass cuts one run off the front. The
    // first binding always matches its own group, so the run is never empty and the loop ends.
    while (!bindings.empty()) {
        const std::string group = GroupAt(*bindings.front(), from);
        const auto end =
            std::ranges::find_if(bindings, [&](const auto* other) { return GroupAt(*other, from) != group; });
        const Bindings members(bindings.begin(), end);
        if (group.empty()) {
            for (const DebugBinding* binding : members) {
                std::visit([&](const auto& control) { Show(binding->member.c_str(), control); }, binding->control);
            }
        } else if (ImGui::TreeNodeEx(group.c_str(),
                                     from == 0 ? ImGuiTreeNodeFlags_Framed : ImGuiTreeNodeFlags_DefaultOpen)) {
            ShowTree(members, from + group.size() + 1);
            ImGui::TreePop();
        }
        bindings = bindings.subspan(members.size());
    }
}

/// The current window, or everything while a colour picker is open.
Rect TouchBounds() {
    if (ImGui::IsPopupOpen(nullptr, ImGuiPopupFlags_AnyPopup)) return Rect::FromCorners({0, 0}, {1, 1});
    const auto share = [whole = ImGui::GetIO().DisplaySize](ImVec2 points) {
        return Vec2(points.x / whole.x, points.y / whole.y);
    };
    const Vec2 corner = share(ImGui::GetWindowPos());
    return Rect::FromCorners(corner, corner + share(ImGui::GetWindowSize()));
}

}  // namespace

DebugConsole::DebugConsole(const GlContext& context) {
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;
    ImGui_ImplSDL2_InitForOpenGL(context.Window(), nullptr);
    // Reads the font atlas of the current ImGui context, so it comes after CreateContext.
    painter_ = std::make_unique<OverlayPainter>();
}

DebugConsole::~DebugConsole() {
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool DebugConsole::Handle(const SDL_Event& event) {
    ImGui_ImplSDL2_ProcessEvent(&event);
    if (event.type == SDL_KEYDOWN || event.type == SDL_TEXTINPUT) return ImGui::GetIO().WantCaptureKeyboard;
    // The game ignores the moves of a finger that it never saw come down.
    return event.type == SDL_FINGERDOWN && bounds_.Contains({event.tfinger.x, event.tfinger.y});
}

void DebugConsole::Draw() {
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({8, 8}, ImGuiCond_Once);
    if (ImGui::Begin("Console", nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
        ImGui::PushItemWidth(150);
        ShowTree(Service<DebugBindings>().All(), 0);
        ImGui::PopItemWidth();
    }
    // Taken before End, while the console is still ImGui's current window.
    bounds_ = TouchBounds();
    // End is due even when Begin returned false for a collapsed window.
    ImGui::End();
    ImGui::Render();
    painter_->Draw(*ImGui::GetDrawData());
}

}  // namespace Platform
