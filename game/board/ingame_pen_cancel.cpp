#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_image.h"
#include "game/board/ingame_gestures.h"
#include "game/puzzle/ingame.h"
#include "game/state/preference_keys.h"

namespace pixeltale {

void Ingame::PenCancel() {
  ReleaseTouchProc();
  if (GetWorld().GetServices().preferences.GetInt(prefs::kMagnifying) == 1) {
    bTouchMagnifyGlass = false;
    ShowFocusUnderGlass();
  }
}

bool IsPenCancelSelected(const Ingame& ingame) {
  return ingame.penCancel && engine::EventSystem::Of(ingame.GetWorld()).Selected() == &ingame.penCancel->GetNode();
}

// Restarted on every hold frame of a stylus selection, so the area keeps fading in while shown.
void ShowPenCancel(Ingame& ingame) {
  engine::UiImage* image = ingame.penCancel.Get();
  if (!image) return;
  image->GetNode().SetActive(true);
  auto& tweens = ingame.GetWorld().GetTweens();
  tweens.Kill(*image);
  tweens.To<float>(*image, [image] { return image->color.a; }, [image](float alpha) { image->color.a = alpha; }, 0.5f,
                   0.1f);
}

// Back to transparent, so the next stylus selection fades it in again.
void HidePenCancel(Ingame& ingame) {
  engine::UiImage* image = ingame.penCancel.Get();
  if (!image) return;
  ingame.GetWorld().GetTweens().Kill(*image);
  image->color.a = 0;
  image->GetNode().SetActive(false);
}

}  // namespace pixeltale
