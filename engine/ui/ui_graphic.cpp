/*
 * Gives graphics their rectangle, a default hit test and a fading second tint. Both cross-fades
 * end in FadeTintTo, where a new fade replaces the running one and starts from the tint reached so
 * far.
 */
#include "engine/ui/ui_graphic.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/ui_rect.h"

namespace engine {

void UiGraphic::OnCreate() {
  if (!GetNode().GetComponent<UiRect>()) GetNode().AddComponent<UiRect>();
}

UiRect& UiGraphic::GetUiRect() const {
  // Looked up again if the handle no longer leads to a rectangle.
  if (!cachedRect) cachedRect = GetNode().GetComponent<UiRect>();
  return *cachedRect;
}

bool UiGraphic::HitTest(Vec2 local) const {
  Rect r = GetUiRect().LocalRect();
  // Edges count as hits on all four sides.
  return local.x >= r.x && local.x <= r.XMax() && local.y >= r.y && local.y <= r.YMax();
}

void UiGraphic::CrossFadeColor(Color target, float seconds, bool bIgnoreTimeScale, bool bUseAlpha) {
  if (!bUseAlpha) target.a = transitionTint.a;
  FadeTintTo(target, seconds, bIgnoreTimeScale);
}

void UiGraphic::CrossFadeAlpha(float alpha, float seconds, bool bIgnoreTimeScale) {
  FadeTintTo(transitionTint.WithAlpha(alpha), seconds, bIgnoreTimeScale);
}

void UiGraphic::FadeTintTo(Color target, float seconds, bool bIgnoreTimeScale) {
  TweenRunner& tweens = GetWorld().GetTweens();
  // Killed even when no new tween follows, or the old one would pull the tint away from the
  // target.
  tweens.Kill(fadeToken);
  if (seconds <= 0 || transitionTint == target) {
    transitionTint = target;
    return;
  }
  tweens.To<Color>(fadeToken, [this] { return transitionTint; }, [this](Color c) { transitionTint = c; }, target, seconds)
      .SetEase(Ease::Linear)
      .SetUnscaled(bIgnoreTimeScale);
}

}  // namespace engine
