/*
 * Opens a panel from a button, and can mark tiles of the big pictures as solved directly in the
 * user data held in memory.
 */
#include "game/ui/edit_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "game/state/image_info_manager.h"
#include "game/state/user_database.h"

namespace pixeltale {

void EditManager::OnStart() {
  engine::Handle<EditManager> self(this);
  if (editButton)
    editButton->onClick.AddListener([self] {
      if (self) self->ShowEditEvent();
    });
  HideEditEvent();
}

void EditManager::ShowEditEvent() {
  if (editUI) editUI->SetActive(true);
}

void EditManager::HideEditEvent() {
  if (editUI) editUI->SetActive(false);
}

// Pictures without a record in the user data are skipped and not counted in the log line.
void EditManager::SaveEditData() {
  UserData& data = UserDatabase::GetUserData();
  int marked = 0;
  for (const auto& [key, info] : ImageInfoManager::Instance().bigImageInfoContainer) {
    MapData* record = data.FindMapData(key);
    if (!record) continue;
    auto& tiles = record->completeDivision;
    // The last open tile has to be found before the fill below overwrites it. If an uncleared
    // picture of 24 tiles has 20 and 22 open, all are filled and 22 is opened again; with 30 tiles
    // and 27 open, the fill stops at 23 and nothing is reopened.
    int lastOpen = -1;
    for (int t = 0; t < static_cast<int>(tiles.size()); ++t)
      if (!tiles[t]) lastOpen = t;
    const int count = std::min<int>(kEditTiles, static_cast<int>(tiles.size()));
    std::fill(tiles.begin(), tiles.begin() + count, true);
    // Every tile solved but the picture not cleared could never be finished: one stays to play.
    if (!record->bClear && lastOpen >= 0 && std::find(tiles.begin(), tiles.end(), false) == tiles.end())
      tiles[lastOpen] = false;
    ++marked;
  }
  engine::Log::Message("edit: the first ", kEditTiles, " tiles of ", marked, " big pictures are solved in memory");
}

}  // namespace pixeltale
