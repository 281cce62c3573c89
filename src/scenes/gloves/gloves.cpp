/*
 * Builds the glove picker: a hidden panel low on the screen with rows of tiles, one for each
 * glove, and the handler that runs it. The handler is made first, because the close button, the
 * tiles and the menu's glove button are all wired to it. The menu's page and the UI manager's
 * gloveSkinButton are read here, so both must be in place beforehand.
 */
#include "scenes/gloves/gloves.hpp"

#include "art/kit/kit.hpp"
#include "art/people/hands.hpp"
#include "game/core/localization/localization_ui_text.hpp"
#include "game/ui/gloves/glove_selection_handler.hpp"
#include "game/ui/gloves/glove_skin_enabler.hpp"
#include "game/ui/ui_manager.hpp"

namespace Scenes {
namespace {

constexpr int kColumns = 5;
constexpr Vec2 kTileSize{90, 114};

// Adds the tile of one glove and one entry to each of the handler's five lists. The lists run in
// parallel, so that entry n of each concerns glove n; this holds only while gloves are added in
// order from 0 and no list is skipped.
void AddGlove(Widget& row, GloveSelectionHandler& handler, int glove) {
    const auto tile = Kit::AddTile(row, "gloveButton", {.size = kTileSize});
    auto& button = tile->Object().Add<GloveRewardButton>();
    button.gloveButton = tile.root;
    button.selectedImage = tile.selected->Named("selectedImage");
    Kit::AddIcon(*tile.selected, "tick", Icon::Tick, 36).At(Anchor::Bottom, 0, 24);
    tile.icon->Named("gloveImageInButtons").Fill(2, 22, 2, 4);

    Picture& offer = tile->AddPicture("purchaseOptionVisuals", SpriteOf(Plate::Button, Tone::Purple));
    Kit::SizeSliced(offer.Dock(Anchor::Bottom, 0, -2).Into(button.purchaseOptionVisuals), {kTileSize.x, 36});
    Widget& words = Kit::AddFittedRow(offer, "row", 6, 2).At(0, 2);
    button.purchaseOptionImage = Kit::AddIcon(words, "purchaseOptionImage", Icon::Video, 24);
    button.purchaseOptionText = words.AddLabel("purchaseOptionText", "", Kit::Outlined(18, Tone::Purple));

    handler.gloveButtons.emplace_back(button);
    handler.gloveImageInButtons.push_back(tile.icon);
    // Glove 0 starts with 1 and the others with 0, so three gloves give 1, 0, 0.
    handler.ActivatedList.push_back(glove == 0 ? 1 : 0);
    handler.maleGloves.push_back(Sprite::Of(GloveIcon(Gender::Male, glove)));
    handler.femaleGloves.push_back(Sprite::Of(GloveIcon(Gender::Female, glove)));
}

}  // namespace

void BuildGloves(GameManager& hub, const MainMenu& menu) {
    SceneObject& object = hub.Object().AddChild("Gloves");
    auto& handler = object.Add<GloveSelectionHandler>();
    handler.mainMenuGroup = menu.page->Group();

    const auto panel = Kit::AddPanel(object, "glovePanel", {.size = {530, 330}, .ribbon = Tone::Blue});
    panel->Hidden().Into(handler.glovePanel);
    panel->Object().FindDescendant("dim")->Get<Picture>()->color = kClear;  // The hands are the preview.
    panel.window->At(Anchor::Bottom, 0, 170);
    panel.close->OnClick(handler, &GloveSelectionHandler::PanelDeactivated).At(Anchor::TopRight, -28, -14);
    Localize(*panel.title, "GLOVES");

    Widget& rows = panel.content->AddWidget("rows").At(0, 2).Column(10);
    Ref<Widget> row;
    for (int glove = 0; glove < GloveCount(); ++glove) {
        // A row starts at gloves 0, 5, 10 and so on. Glove 0 therefore sets row before it is first
        // dereferenced, and 7 gloves give a row of five and a row of two.
        if (glove % kColumns == 0) row = rows.AddWidget("row").Row(8);
        AddGlove(*row, handler, glove);
    }

    Button& entry = *hub.uiManager->gloveSkinButton->Get<Button>();
    entry.OnClick(handler, &GloveSelectionHandler::PanelActivated);
    // The enabler sits on the menu's button and gets that button's own group, not the page's group
    // that the handler holds.
    entry.Object().Add<GloveSkinEnabler>().gloveCanvas = entry.Group();
}

}  // namespace Scenes
