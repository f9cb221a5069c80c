/*
 * Shows how many puzzles of each size are cleared and leads from the hub to the stage list of the
 * chosen size. A button press goes through ChooseSize, which stores the category in GameManager,
 * closes the menu and starts the camera tween; ArriveAtStages finishes the move when the tween
 * completes. The size buttons are locked between these two steps.
 */
#include "game/menus/journy.h"

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "game/menus/main.h"
#include "game/services/sound_manager.h"
#include "game/state/game_manager.h"
#include "game/state/normal_clear_count.h"
#include "game/state/preference_keys.h"
#include "game/state/scene_names.h"
#include "game/state/user_database.h"
#include "game/ui/popup.h"
#include "game/ui/tweens.h"

namespace pixeltale {

void Journy::OnStart() {
  engine::Handle<Journy> self(this);
  auto bind = [self](engine::Button* button, void (Journy::*handler)()) {
    if (button)
      button->onClick.AddListener([self, handler] {
        if (self) (self.Get()->*handler)();
      });
  };
  bind(normal10Button.Get(), &Journy::Normal10Button);
  bind(normal15Button.Get(), &Journy::Normal15Button);
  bind(normal20Button.Get(), &Journy::Normal20Button);
}

// Runs at each OnEnable, so the counts are fresh whenever the panel is shown again. The totals are
// fixed text: 12 clears of size 10 read "12/150".
void Journy::RefreshProgress() {
  const UserData& userData = UserDatabase::GetUserData();
  auto show = [&userData](engine::Label* label, const char* category, const char* total) {
    if (label) label->text = std::to_string(NormalClearCount(userData, category)) + total;
  };
  show(progress10Text.Get(), "10", "/150");
  show(progress15Text.Get(), "15", "/80");
  show(progress20Text.Get(), "20", "/30");
}

void Journy::ChooseSize(const std::string& category) {
  SoundManager::Instance().PlaySFX("Button", false, 0);
  GameManager::Instance().Category = category;
  // Locked until ArriveAtStages, so that a second press during the delay and the 2 seconds of
  // travel cannot change the category or start another tween.
  for (engine::Button* button : {normal10Button.Get(), normal15Button.Get(), normal20Button.Get()})
    if (button) button->bInteractable = false;
  // Switching the main toggle off closes this panel; the camera tween runs on the camera's node,
  // so it goes on while the panel closes.
  if (mainToggle) mainToggle->SetIsOn(false);
  if (_mainCharacterAnimator) _mainCharacterAnimator->SetTrigger("Normal");
  engine::Camera* camera = mainCamera.Get();
  if (!camera) {
    // With no camera there is no tween to complete, so the arrival is called directly; otherwise
    // the buttons would stay locked.
    ArriveAtStages();
    return;
  }
  engine::Handle<engine::Node> hub(mainUI);
  engine::Handle<Journy> self(this);
  tweens::MoveX(GetWorld(), camera->GetNode(), Main::kStageSelectionX, kCameraSeconds)
      .SetDelay(kCameraDelay)
      .SetEase(engine::Ease::InOutQuad)
      .OnStart([hub] {
        if (hub) hub->SetActive(false);
      })
      .OnComplete([self] {
        if (self) self->ArriveAtStages();
      });
}

void Journy::ArriveAtStages() {
  // Unlocked before the branches below, since the how-to branch returns early.
  for (engine::Button* button : {normal10Button.Get(), normal15Button.Get(), normal20Button.Get()})
    if (button) button->bInteractable = true;
  // MainUI raises this preference from 0 to 1 when the hub starts. With the key absent the default
  // of -1 leads straight to the stage list.
  if (GetWorld().GetServices().preferences.GetInt(prefs::kIntro, -1) == 1) {
    // The how-to pages come first; afterwards the hub opens the stage list as after a puzzle.
    auto& game = GameManager::Instance();
    game.PrevSceneName = scenes::kIngame;
    game.DestSceneName = scenes::kMain;
    GetWorld().LoadScene(scenes::kHowTo);
    return;
  }
  if (normalUI) {
    normalUI->GetNode().SetActive(true);
    normalUI->Open(nullptr);
  }
}

}  // namespace pixeltale
