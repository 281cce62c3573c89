/*
 * Settles the race by order of arrival: the enemy's crossing is just noted, and the player's then
 * picks LoseCondition or WinCondition. The player's finishedRace keeps a second contact from
 * ending the race twice.
 */
#include "game/core/drag_race/drag_race_finish_collider.hpp"

#include "game/core/drag_race/drag_car.hpp"
#include "game/core/drag_race/drag_race_controller.hpp"
#include "game/core/drag_race/enemy_drag_car.hpp"

namespace Game {

void DragRaceFinishCollider::OnTriggerEnter(const Contact& contact) {
    DragRaceController& race = *dragRaceControllerReference;
    if (contact.other.tag == kEnemyTag) {
        enemyWon = race.enemyCarReference->finishedRace = true;
    } else if (contact.other.tag == kPlayerTag && !race.playerCarReference->finishedRace) {
        Log::Info("FINISH PASSED");
        race.playerCarReference->finishedRace = true;
        enemyWon ? race.LoseCondition() : race.WinCondition();
    }
}

}  // namespace Game
