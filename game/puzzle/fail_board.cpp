/*
 * Runs the failure screen: on start it plays a sound, connects its two buttons, shows the size
 * badge, fades in the text and slides the buttons in. After that the buttons drive it, one leaving
 * for the previous scene and the other loading the puzzle scene.
 */
#include "game/puzzle/fail_board.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/puzzle/result_board_parts.h"
#include "game/services/sound_manager.h"
#include "game/state/game_manager.h"
#include "game/state/scene_names.h"

namespace pixeltale {

void FailBoard::OnStart() {
  SoundManager::Instance().PlaySFX("Fail", false, 0);
  // The listeners hold a handle, tested at each click, instead of a bare this.
  engine::Handle<FailBoard> self(this);
  if (listButton)
    listButton->onClick.AddListener([self] {
      if (self) self->ListButton();
    });
  if (retryButton)
    retryButton->onClick.AddListener([self] {
      if (self) self->RetryButton();
    });
  result_board::ShowSizeBadge(sizeTextImage.Get(), sizeTextSprites, GameManager::Instance().Category);
  if (engine::UiImage* text = failTextImage.Get()) {
    engine::Handle<engine::UiImage> target(text);
    // The getter and setter each test the handle, and alpha ends at 1 after half a second.
    GetWorld().GetTweens().To<float>(
        *text, [target] { return target ? target->color.a : 0.0f; },
        [target](float a) {
          if (target) target->color.a = a;
        },
        1.0f, kFailTextFadeSeconds);
  }
  result_board::SlideButtonsIn(GetWorld(), {listButton, retryButton}, result_board::ButtonRestY(GetNode()), {});
}

void FailBoard::ListButton() {
  SoundManager::Instance().PlaySFX("Button", false, 0);
  result_board::LeaveToPreviousScene(GetWorld());
}

void FailBoard::RetryButton() {
  SoundManager::Instance().PlaySFX("Button", false, 0);
  GetWorld().LoadScene(scenes::kIngame);
}

}  // namespace pixeltale
