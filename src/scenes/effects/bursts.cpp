/*
 * Builds two sets of hidden pieces, cash and tickets, and gives each burst to the UI manager. The
 * manager and its two counter labels must exist first.
 */
#include "scenes/effects/bursts.hpp"

#include "art/kit/kit.hpp"
#include "game/ui/effects/candy_burst.hpp"
#include "game/ui/ui_manager.hpp"

namespace Scenes {
namespace {

CandyBurst& AddBurst(Widget& page, std::string name, Icon icon, const Label& counterText) {
    Widget& area = page.AddWidget(std::move(name)).Hidden();
    auto& burst = area.Object().Add<CandyBurst>();
    area.AddWidget("spawnPoint").At(0, -60).Sized(0).Into(burst.spawnPoint);
    area.AddWidget("startWaypoint").At(0, 0).Sized(0).Into(burst.startWaypoint);
    // The pieces head for the icon beside the counter, so the label's parent must contain one with
    // this name.
    burst.endWaypoint = counterText.Object().Parent()->FindDescendant("icon");
    for (int i = 0; i < CandyBurst::kMostPieces; ++i) {
        Widget& candy = area.AddWidget("candies").At(0, 0).Sized(84).Scaled(0).Hidden().Into(burst.candies);
        // Gives varied but repeatable tilts from -35 to 34: -35, 2, -31, 6 and so on. The picture
        // is tilted, which leaves the piece's own rotation free.
        const int tilt = i * 37 % 70 - 35;
        Kit::AddIcon(candy, "picture", icon, 84).Rotated(static_cast<float>(tilt));
    }
    return burst;
}

}  // namespace

void BuildBursts(GameManager& hub) {
    UIManager& ui = *hub.uiManager;
    Widget& page = *Kit::AddScreen(hub.Object(), "bursts", Kit::Depth::Effects).page;
    ui.candyBurstObject = AddBurst(page, "candyBurstObject", Icon::Cash, *ui.moneyText);
    ui.candyBurstObjectTicket = AddBurst(page, "candyBurstObjectTicket", Icon::Ticket, *ui.ticketText);
}

}  // namespace Scenes
