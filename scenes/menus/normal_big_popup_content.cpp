/*
 * Builds the popup that shows a large normal picture as a grid of tiles, and links its parts to
 * the NormalBigPopup component. The shell supplies the root, backdrop and board; the rest is
 * placed on the board and stored in the component's fields. All six tiles are made up front with
 * the unsaved look. The shell leaves the popup inactive, and nothing here opens it.
 */
#include "scenes/menus/normal_big_popup_content.h"

#include <string>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "game/menus/normal_big_popup.h"
#include "scenes/common/image_cache.h"
#include "scenes/common/procedural_images.h"
#include "scenes/common/ui_builders.h"
#include "scenes/main/hub_art.h"
#include "scenes/main/menu_widgets.h"
#include "scenes/menus/menu_widgets.h"
#include "scenes/menus/stage_art.h"

namespace pixeltale {

namespace {

// The most tiles a normal picture is cut into (three across, two down).
constexpr int kMaxTiles = 6;
// Three columns and two rows need 3 * 220 + 2 * 16 = 692 by 2 * 220 + 16 = 456, which leaves 74
// units at either side of the 840 wide board.
constexpr float kTileSide = 220;
constexpr float kTileGap = 16;
constexpr engine::Color kTileRim = engine::Color::FromHex(0xF29A6BFF);

// Each state has its own cache key, since the rim colour differs between them.
engine::Sprite TileBack(bool bSaved) {
  return engine::Sprite::FromImage(art::Cached(bSaved ? "tile back saved" : "tile back", [bSaved] {
    return art::StageSlot(220, 228, 1, 1, bSaved, bSaved ? menus::kAccent : kTileRim);
  }));
}

}  // namespace

NormalBigPopup& BuildNormalBigPopup(engine::Node& parent) {
  const auto& resources = parent.GetWorld().GetServices().resources;
  menus::PopupShell shell = menus::MakePopupShell(parent, "NormalBigPopup", {840, 960});
  auto& popup = shell.root->AddComponent<NormalBigPopup>();
  popup.backgroundImage = shell.backdrop;
  popup.boardList = {engine::Handle<engine::Node>(*shell.board)};
  // Index 0 is the unsaved back and index 1 the saved one; the tiles below start with index 0.
  popup.tileSprites = {TileBack(false), TileBack(true)};

  engine::Node& status = shell.board->CreateChild("State");
  ui::AddRect(status, {0.5f, 1}, {0, -110}, {110, 110});
  menu_ui::AddPicture(status, art::LoadMenuIcon(resources, art::MenuIcon::Unsolved));
  popup.stateImage = &status;
  engine::Node& name = shell.board->CreateChild("ImageName");
  ui::AddRect(name, {0.5f, 1}, {0, -110}, {620, 110});
  popup.imageNameText = &ui::AddLabel(name, "", 56, menus::kInk);
  menus::FitText(*popup.imageNameText, 28);
  // The name lies on the same spot as the state picture, so it starts hidden to keep the two from
  // overlapping.
  name.SetActive(false);

  engine::Node& grid = shell.board->CreateChild("Contents");
  ui::AddRect(grid, {0.5f, 0.5f}, {0, -10}, {3 * kTileSide + 2 * kTileGap, 2 * kTileSide + kTileGap});
  auto& layout = grid.AddComponent<engine::GridLayout>();
  layout.cellSize = {kTileSide, kTileSide};
  layout.spacing = {kTileGap, kTileGap};
  layout.childAlignment = engine::GridAlignment::MiddleCenter;
  layout.columnCount = 3;
  popup.contents = &layout;
  for (int t = 0; t < kMaxTiles; ++t) {
    engine::Node& tile = grid.CreateChild("Tile" + std::to_string(t));
    // Only the size matters here, as the grid layout places the tiles.
    ui::AddRect(tile, {0.5f, 0.5f}, {0, 0}, {kTileSide, kTileSide});
    tile.AddComponent<engine::UiImage>().sprite = popup.tileSprites[0];
    tile.AddComponent<engine::Button>();
  }

  engine::Node& progress = shell.board->CreateChild("CompleteDivision");
  ui::AddRect(progress, {0.5f, 0}, {0, 100}, {400, 80});
  popup.completeDivisionText = &ui::AddLabel(progress, "0 / 0", 48, menus::kMuted);

  engine::Handle<NormalBigPopup> self(popup);
  // The centre sits 20 units in from the board's corner and the radius is 55, so the button
  // overhangs both edges by 35.
  menus::MakeRoundButton(*shell.board, "CloseButton", art::CrossMark(128, 16, engine::Color::White()), {1, 1},
                         {-20, -20}, 110, menus::kAccent, engine::Color::White())
      .onClick.AddListener([self] {
        // The handle is tested because the popup may be gone by the time the click arrives.
        if (self) self->CloseButton();
      });
  return popup;
}

}  // namespace pixeltale
