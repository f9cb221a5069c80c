/*
 * Shows how far one big picture is solved and wires up its two controls. OnStart reads the saved
 * record once to choose between the solved look and the progress text, then listens to the toggle
 * and the board through handles. PopupStage publishes the picture's key in GameManager before
 * opening the map, while FoldToggle turns the toggle's mark and opens or closes the card.
 */
#include "game/story/stage_button.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "game/menus/tile_plan.h"
#include "game/services/sound_manager.h"
#include "game/state/game_manager.h"
#include "game/state/user_database.h"
#include "game/story/big_map_popup.h"
#include "game/story/chapter.h"
#include "game/ui/popup.h"
#include "game/ui/tweens.h"

namespace pixeltale {

void StageButton::OnStart() {
  // A picture without a record gives null here; it then counts as unsolved, with no tiles and none
  // solved.
  const MapData* record = UserDatabase::GetUserData().FindMapData(_imageKey);
  const bool bClear = record && record->bClear;
  for (engine::Node* mark : {_clearImage1.Get(), _clearImage2.Get()})
    if (mark) mark->SetActive(bClear);
  if (bClear) {
    if (_stateImage && _clearSprite) {
      _stateImage->sprite = _clearSprite;
      // Takes the size from the new sprite, which need not match the one it replaces.
      _stateImage->SetNativeSize();
    }
    if (_progressText) _progressText->GetNode().SetActive(false);
  } else if (_progressText) {
    const int tiles = record ? static_cast<int>(record->completeDivision.size()) : 0;
    const int solved = record ? static_cast<int>(std::count(record->completeDivision.begin(), record->completeDivision.end(), true)) : 0;
    // Four divisions with two of them true read "2/4"; the first story picture has its own
    // wording, built from the solved count alone.
    _progressText->text = _imageKey == kFirstStoryPicture ? FirstStoryProgress(solved)
                                                           : std::to_string(solved) + "/" + std::to_string(tiles);
  }
  engine::Handle<StageButton> self(this);
  if (_foldToggle)
    _foldToggle->onValueChanged.AddListener([self](bool bOn) {
      if (self) self->FoldToggle(bOn);
    });
  if (_boardImage)
    _boardImage->onClick.AddListener([self] {
      if (self) self->PopupStage();
    });
}

void StageButton::PopupStage() {
  SoundManager::Instance().PlaySFX("Button", false, 0);
  // Set before the popup opens, so that whatever runs during Open already sees this picture's key.
  GameManager::Instance().ImageKey = _imageKey;
  if (chapter) chapter->CloseUI();
  if (!_bigMapPopup) return;
  _bigMapPopup->GetNode().SetActive(true);
  _bigMapPopup->Open({});
}

void StageButton::FoldToggle(bool bOn) {
  SoundManager::Instance().PlaySFX("Button", false, 0);
  if (_foldToggle) {
    engine::Node& mark = _foldToggle->GetNode();
    // Stops a turn still under way when the toggle is pressed again within half a second, so that
    // two rotations do not compete.
    GetWorld().GetTweens().Kill(mark);
    tweens::RotateTo(GetWorld(), mark, bOn ? 0 : kFoldedDegrees, kFoldSeconds);
  }
  // The card is optional: without a Popup on the board the sound and the turning mark still
  // happen.
  Popup* card = _boardImage ? _boardImage->GetNode().GetComponent<Popup>() : nullptr;
  if (!card) return;
  if (bOn)
    card->Open({});
  else
    card->Close({});
}

}  // namespace pixeltale
