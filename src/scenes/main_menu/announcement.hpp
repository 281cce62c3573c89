#pragma once

#include <string>

#include "art/kit/parts.hpp"
#include "engine/ui/button.hpp"
#include "scenes/prelude.hpp"

namespace Scenes {

struct AnnouncementLook {
    Tone ribbon;
    Icon icon;
    const char* titleKey;
    const char* pitchKey;
    const char* buttonKey;
};

struct Announcement {
    Ref<SceneObject> panel;
    Ref<Button> button;
};

/// A panel that presents something new, with one button as the only way on.
Announcement AddAnnouncement(SceneObject& parent, std::string name, std::string buttonName,
                             const AnnouncementLook& look);

}  // namespace Scenes
