/*
 * Copies the target's anchors, pivot, size and position during layout. They are copied as they
 * are, without conversion, so the two rectangles coincide only under the same parent.
 */
#include "game/ui/rect_mirror.h"

#include "engine/core/node.h"
#include "engine/ui/ui_rect.h"

namespace pixeltale {

void RectMirror::OnCreate() {
  // ArrangeLayout uses this rectangle without checking for it.
  if (!GetNode().GetComponent<engine::UiRect>()) GetNode().AddComponent<engine::UiRect>();
}

void RectMirror::ArrangeLayout() {
  const engine::UiRect* source = target.Get();
  if (!source) return;
  engine::UiRect& rect = *GetNode().GetComponent<engine::UiRect>();
  // Values are set only where they differ, which leaves a settled layout untouched.
  if (rect.AnchorMin() != source->AnchorMin() || rect.AnchorMax() != source->AnchorMax())
    rect.SetAnchors(source->AnchorMin(), source->AnchorMax());
  if (rect.Pivot() != source->Pivot()) rect.SetPivot(source->Pivot());
  if (rect.SizeDelta() != source->SizeDelta()) rect.SetSizeDelta(source->SizeDelta());
  if (rect.AnchoredPosition() != source->AnchoredPosition()) rect.SetAnchoredPosition(source->AnchoredPosition());
}

}  // namespace pixeltale
