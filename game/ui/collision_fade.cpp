#include "game/ui/collision_fade.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_rect.h"
#include "game/ui/tweens.h"

namespace pixeltale {

// The trigger box follows the part's rectangle, which the screen adaptation may resize.
void CollisionFade::OnUpdate() {
  auto* box = GetNode().GetComponent<engine::BoxCollider>();
  auto* rect = GetNode().GetComponent<engine::UiRect>();
  if (!box || !rect) return;
  const engine::Rect local = rect->LocalRect();
  box->size = {local.width, local.height};
  box->offset = {local.x + local.width / 2, local.y + local.height / 2};
}

void CollisionFade::OnTriggerEnter(engine::BoxCollider& other) {
  if (other.GetNode().Tag() == kBoardTag) Show(true, kFadeSeconds);
}

void CollisionFade::OnTriggerExit(engine::BoxCollider& other) {
  if (other.GetNode().Tag() == kBoardTag) Show(false, kFadeSeconds);
}

// A hidden part loses its contacts without being told the board left: it comes back whole.
void CollisionFade::OnDisable() {
  if (bFadedNow) Show(false, 0);
}

void CollisionFade::Show(bool bFaded, float seconds) {
  bFadedNow = bFaded;
  for (const auto& graphic : graphics) {
    if (!graphic) continue;
    GetWorld().GetTweens().Kill(*graphic);
    if (seconds > 0)
      tweens::FadeAlpha(GetWorld(), *graphic, bFaded ? kFadedAlpha : 1, seconds);
    else
      graphic->color.a = bFaded ? kFadedAlpha : 1;
  }
  if (engine::CanvasGroup* faded = group.Get()) {
    GetWorld().GetTweens().Kill(*faded);
    const float alpha = bFaded ? kFadedAlpha : 1;
    if (seconds > 0)
      GetWorld().GetTweens().To<float>(
          *faded, [faded] { return faded->alpha; }, [faded](float v) { faded->alpha = v; }, alpha, seconds);
    else
      faded->alpha = alpha;
  }
  if (hintButton) hintButton->bInteractable = !bFaded;
}

}  // namespace pixeltale
