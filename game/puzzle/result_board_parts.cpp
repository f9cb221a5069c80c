/*
 * Helpers for a result board: the size badge, the buttons' slide to their resting height, and the
 * way back. ButtonRestY supplies a height that can be passed to SlideButtonsIn as restY.
 */
#include "game/puzzle/result_board_parts.h"

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/board/screen_adaptation.h"
#include "game/state/game_manager.h"
#include "game/state/scene_names.h"

namespace pixeltale::result_board {

void ShowSizeBadge(engine::UiImage* badge, const std::vector<engine::Sprite>& sprites, const std::string& category) {
  if (!badge) return;
  int index = category == "10" ? 0 : category == "15" ? 1 : category == "20" ? 2 : -1;
  if (index < 0) return;
  // A known category can still lack a sprite when the list is short; the badge then keeps its
  // current one.
  if (index >= static_cast<int>(sprites.size())) {
    engine::Log::Warning("result board: no size badge for category ", category);
    return;
  }
  badge->sprite = sprites[index];
  badge->SetNativeSize();
}

float ButtonRestY(const engine::Node& board) {
  const auto* rect = board.GetComponent<engine::UiRect>();
  const auto& device = board.GetWorld().GetServices().device;
  int width = device.ScreenWidth(), height = device.ScreenHeight();
  if (!rect || width <= 0 || height <= 0) return kButtonRestY;
  // Scales the reserve by canvas height over screen height: a reserve of 90 on a 1920 high screen
  // with a 1280 high board adds 60, giving 220.
  return kButtonRestY + BottomReserve(width, height) * rect->Size().y / static_cast<float>(height);
}

// The tweens start together and last equally long, so the callback hangs on the last one started.
// With no usable button it never runs.
void SlideButtonsIn(engine::World& world, const std::vector<engine::Handle<engine::Button>>& buttons, float restY,
                    std::function<void()> onLastArrived) {
  engine::Tween* last = nullptr;
  for (const auto& button : buttons) {
    if (!button) continue;
    auto* rect = button->GetNode().GetComponent<engine::UiRect>();
    if (!rect) continue;
    // The tween's lambdas run on later frames, so they hold a handle and test it in case the
    // rectangle is gone by then.
    engine::Handle<engine::UiRect> target(rect);
    last = &world.GetTweens().To<float>(
        *rect, [target] { return target ? target->AnchoredPosition().y : 0.0f; },
        [target](float y) {
          if (target) target->SetAnchoredPosition({target->AnchoredPosition().x, y});
        },
        restY, kButtonSlideSeconds);
  }
  if (last) last->OnComplete(std::move(onLastArrived));
}

void LeaveToPreviousScene(engine::World& world) {
  auto& game = GameManager::Instance();
  // A copy, because PrevSceneName is overwritten below before the scene is loaded.
  std::string back = game.PrevSceneName;
  if (back.empty() || !world.Scenes().Has(back)) {
    engine::Log::Warning("result board: no scene \"", back, "\" to go back to; going to ", scenes::kMain);
    back = scenes::kMain;
  }
  game.PrevSceneName = world.ActiveSceneName();
  world.LoadScene(back);
}

}  // namespace pixeltale::result_board
