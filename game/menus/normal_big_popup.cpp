/*
 * Shows a big picture as a grid of tile buttons, each leading to the puzzle of its tile. Show
 * takes the picture from GameManager's ImageKey, which must be set beforehand, and combines the
 * catalogue entry, the player's record and the saved states into a plan. The buttons are then set
 * up from that plan, and a click stores the tile index and loads the puzzle scene.
 */
#include "game/menus/normal_big_popup.h"

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/label.h"
#include "game/menus/tile_buttons.h"
#include "game/menus/tile_plan.h"
#include "game/services/sound_manager.h"
#include "game/state/game_manager.h"
#include "game/state/image_info_manager.h"
#include "game/state/scene_names.h"
#include "game/state/user_database.h"

namespace pixeltale {

void NormalBigPopup::Show() {
  auto& game = GameManager::Instance();
  const ImageInfo* info = ImageInfoManager::Instance().normalImageInfoContainer.Find(game.ImageKey);
  engine::Node* grid = contents ? &contents->GetNode() : nullptr;
  if (!info || !grid) {
    engine::Log::Warning("tile popup: picture ", game.ImageKey, " is not in the catalogue");
    return;
  }
  GetNode().SetActive(true);
  contents->columnCount = info->TilesAcross();
  const int tileCount = info->TileCount();
  const int key = game.ImageKey;
  const MapData* record = UserDatabase::GetUserData().FindMapData(key);
  auto& preferences = GetWorld().GetServices().preferences;
  const TileGridPlan plan = PlanTileGrid(key, record, tileCount, game.ClearKeys,
                                         [&](const std::string& stateKey) { return preferences.HasKey(stateKey); });
  if (completeDivisionText)
    completeDivisionText->text = std::to_string(plan.solved) + " / " + std::to_string(tileCount);
  // A picture without a record counts as not cleared; its name stays hidden and the state image is
  // shown.
  const bool bClear = record && record->bClear;
  if (stateImage) stateImage->SetActive(!bClear);
  if (imageNameText) {
    imageNameText->GetNode().SetActive(bClear);
    imageNameText->text = info->Title(ImageInfoManager::Instance().GetLanguage());
  }
  if (grid->ChildCount() < tileCount) engine::Log::Warning("tile popup: ", tileCount, " tiles but ", grid->ChildCount(), " buttons");
  engine::World* world = &GetWorld();
  float revealDelay = kTileRevealDelay;
  for (int t = 0; t < grid->ChildCount(); ++t) {
    engine::Node& tile = *grid->Child(t);
    // The scene's buttons are reused: with 16 buttons and 12 tiles, 0 to 11 are shown and 12 to 15
    // switched off. No buttons are created, so tiles beyond the last button cannot be reached,
    // hence the warning above.
    tile.SetActive(t < tileCount);
    if (t >= tileCount) continue;
    ShowTileButton(tile, plan.tiles[t], *info, t, tileSprites, [world, t] {
      SoundManager::Instance().PlaySFX("Button", false, 0);
      auto& state = GameManager::Instance();
      // These must be set before the scene is loaded, as the new scene finds the chosen tile
      // through GameManager.
      state.PrevSceneName = world->ActiveSceneName();
      state.GridIndex = t;
      world->LoadScene(scenes::kIngame);
    });
    if (plan.tiles[t].bReveal) {
      RevealTileButton(*world, tile, revealDelay);
      // The delay grows only for tiles that are revealed, so they follow one another evenly
      // however far apart they lie in the grid.
      revealDelay += kTileRevealStagger;
    }
  }
  Open({});
}

void NormalBigPopup::CloseButton() {
  SoundManager::Instance().PlaySFX("Button", false, 0);
  Close({});
}

// The back key takes the same path as the close button, sound included.
void NormalBigPopup::OnUpdate() {
  if (GetWorld().GetServices().input.KeyDown(engine::Key::Escape)) CloseButton();
}

}  // namespace pixeltale
