/*
 * Fits the node's trigger box to its rectangle on each update and turns the box's contacts with
 * the board into a fade. Entering, leaving and being disabled all go through Show, which records
 * the state in bFadedNow and applies it to the graphics, the group and the hint button together.
 */
#include "game/ui/collision_fade.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_rect.h"
#include "game/ui/tweens.h"

namespace pixeltale {

namespace {

// Widens `into` by a child's rectangle, measured in the parent's local units.
void TakeIn(engine::Rect& into, const engine::UiRect& child, const engine::Affine2& toParent) {
  // The corners are compared one by one because a turned child may have any of them outermost. A
  // rectangle spanning x 0 to 100 with a child reaching from 80 to 130 becomes x 0, width 130.
  engine::Vec2 low{into.x, into.y}, high{into.XMax(), into.YMax()};
  for (engine::Vec2 corner : child.WorldCorners()) {
    engine::Vec2 p = toParent.Apply(corner);
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  into = {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

// The trigger box follows the part's rectangle, which the screen adaptation may resize.
void CollisionFade::OnUpdate() {
  auto* box = GetNode().GetComponent<engine::BoxCollider>();
  auto* rect = GetNode().GetComponent<engine::UiRect>();
  if (!box || !rect) return;
  engine::Rect local = rect->LocalRect();
  if (bTakeInChildren) {
    // Child corners come in world space, while LocalRect is in this node's own units.
    const engine::Affine2 toLocal = GetNode().WorldMatrix().Inverse();
    for (int i = 0; i < GetNode().ChildCount(); ++i) {
      engine::Node& child = *GetNode().Child(i);
      // Hidden children must not widen the box, or the part would fade for something not on
      // screen.
      if (auto* childRect = child.GetComponent<engine::UiRect>(); childRect && child.ActiveInHierarchy())
        TakeIn(local, *childRect, toLocal);
    }
  }
  box->size = {local.width, local.height};
  // The offset is the rectangle's centre, which is off the node's origin unless the pivot is
  // central: x -20 with width 100 gives 30.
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
    // A fade still running would keep writing its own alpha over the new one, even over one set at
    // once.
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
