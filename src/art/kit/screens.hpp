#pragma once

#include <string>

#include "art/kit/parts.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/label.hpp"

namespace Art::Kit {

/// What is drawn over what. The values are sorting orders.
enum class Depth {
    Joystick = 0,
    Hud = 10,       ///< The main menu and what is shown during play.
    Screen = 20,    ///< A step of the game that takes the whole screen.
    Panel = 30,     ///< A dialogue.
    Counters = 40,  ///< Money stays in view over dialogues, so that gains have somewhere to fly.
    Sheet = 45,     ///< A dialogue so tall that the counters would cover a corner of it.
    Effects = 50,
    Tutorial = 60,
    Cover = 70,  ///< Fades and loading.
    Notice = 80,
};

struct ScreenParts : Parts<Canvas> {
    /// The canvas less notches and the banner. Whatever is read or pressed goes here.
    Ref<Widget> page;
};

ScreenParts AddScreen(SceneObject& parent, std::string name, Depth depth = Depth::Screen);

// These two cover every pixel, keep touches from what is behind, and go behind the parent's other children.

Picture& AddDim(Widget& parent);
/// An opaque glowing wall with turning rays.
Picture& AddBackdrop(Widget& parent, Tone tone = Tone::Blue);

struct PanelLook {
    std::string title;
    Vec2 size{460, 520};  ///< At most 490 by 760 fits every screen.
    Tone ribbon = Tone::Orange;
    std::string closeButton = "closeButton";  ///< Its name; empty for none.
    bool popsIn = true;                       ///< False leaves the window's entrance to the game.
};

/// The root holds the dimming too: show and hide that.
struct PanelParts : Parts<Widget> {
    Ref<Picture> window;  ///< Pops up by itself each time the panel is shown.
    Ref<Widget> content;  ///< The free room inside the window: 60 narrower than it and 102 lower.
    Ref<Label> title;
    Ref<Button> close;  ///< Connected to nothing.
};

/// A dialogue over the dimmed scene, inside an existing canvas.
PanelParts AddPanel(Widget& parent, std::string name, const PanelLook& look);
/// A dialogue that is a canvas of its own.
PanelParts AddPanel(SceneObject& parent, std::string name, const PanelLook& look, Depth depth = Depth::Panel);

}  // namespace Art::Kit
