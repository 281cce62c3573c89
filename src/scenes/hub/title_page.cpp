/*
 * Lays out the title screen from kit parts, with the name split over two labels, and returns those
 * parts so that the caller can store or hide the screen.
 */
#include "scenes/hub/title_page.hpp"

namespace Scenes {

Kit::ScreenParts BuildTitlePage(SceneObject& parent, std::string name) {
    const auto screen = Kit::AddScreen(parent, std::move(name), Kit::Depth::Cover);
    Kit::AddBackdrop(*screen);
    Kit::AddIcon(*screen.page, "emblem", Icon::SteeringWheel, 190).At(0, 190);
    screen.page->AddLabel("title", "SHOWROOM", Kit::Outlined(72)).At(0, 30);
    screen.page->AddLabel("title", "SPRINT", Kit::Coloured(104, Tone::Yellow)).At(0, -60);
    return screen;
}

}  // namespace Scenes
