/*
 * Counts the active viewers, opens the contents as soon as one is added and closes them in a late
 * frame without any.
 */
#include "game/showroom/podiums/showroom_hall.hpp"

namespace Game {

void ShowroomHall::AddViewer() {
    ++viewers_;
    SetOpen(true);
}

void ShowroomHall::OnLateFrame() {
    if (viewers_ == 0) SetOpen(false);
}

void ShowroomHall::SetOpen(bool open) {
    for (const auto& object : contents) {
        if (object->IsActiveSelf() != open) object->SetActive(open);
    }
}

}  // namespace Game
