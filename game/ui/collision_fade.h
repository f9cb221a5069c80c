#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/render/box_collider.h"

namespace engine {
class Button;
class CanvasGroup;
class UiGraphic;
}  // namespace engine

namespace pixeltale {

// On an interface part with a trigger box: while the board's box (tagged "Board") overlaps it,
// the part's graphics turn half transparent so the zoomed board shows through, and the hint
// button takes no presses, so a finger panning the board cannot ask for a hint by mistake.
class CollisionFade : public engine::Behaviour, public engine::TriggerListener {
 public:
  static constexpr const char* kBoardTag = "Board";
  static constexpr float kFadedAlpha = 0.5f;
  static constexpr float kFadeSeconds = 0.1f;

  std::vector<engine::Handle<engine::UiGraphic>> graphics;
  // Faded as a whole instead, for a part whose own graphics are animated by someone else.
  engine::Handle<engine::CanvasGroup> group;
  engine::Handle<engine::Button> hintButton;
  // The trigger box also takes in the rectangles of the part's children, for a part whose own
  // rectangle holds only some of what it shows (the lives heart, with its count beside it).
  bool bTakeInChildren = false;

  void OnTriggerEnter(engine::BoxCollider& other) override;
  void OnTriggerExit(engine::BoxCollider& other) override;

 protected:
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void Show(bool bFaded, float seconds);
  bool bFadedNow = false;
};

}  // namespace pixeltale
