/*
 * Draws one sheet of the showroom's furnishings: seven decorations built by name, then the podium
 * together with the tuning studio. These eight cells fill two rows of four.
 */
#include "art/showroom/decorations.hpp"
#include "art/showroom/podiums.hpp"
#include "gallery/gallery.hpp"

namespace Gallery {
namespace {

const Family kShowroom("showroom", "The showroom's decorations and podiums", [] {
    using namespace Art::Hall;
    Sheet sheet("showroom", {.columns = 4, .cellWidth = 380, .cellHeight = 340});
    for (const std::string name :
         {"Lounge", "Fountain", "CoffeeBar", "SlotCarTrack", "PalmGarden", "Trophy", "Piano"}) {
        // The decoration's ghost is switched off so that it doesn't cover the finished piece in
        // the picture.
        sheet.Add(name, [&](SceneObject& stage) { BuildDecoration(stage, name).ghost->SetActive(false); },
                  {.yaw = 15, .pitch = 35});
    }
    const auto studio = [](SceneObject& stage) {
        const Color accent = Color::Hex(0x1fa8ff);
        BuildPodium(stage, accent);
        BuildTuningStudio(stage, accent);
    };
    sheet.Add("Tuning", studio, {.yaw = 15, .pitch = 35});
    sheet.Save();
});

}  // namespace
}  // namespace Gallery
