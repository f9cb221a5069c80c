#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class UiDrawContext;
class UiRect;

// Something drawn on a canvas inside its node's rectangle: images and labels. A graphic's
// node always has a UiRect (added when missing).
class UiGraphic : public Component {
 public:
  Color color = Color::White();
  // Whether pointers hit this graphic; off lets touches fall through to what lies below.
  bool bRaycastTarget = true;

  UiRect& GetUiRect() const;

  // A second tint, multiplied with `color`, that state transitions fade (a button's pressed
  // look) so they never overwrite the colour the game set. Starts white.
  Color TransitionTint() const { return transitionTint; }
  void CrossFadeColor(Color target, float seconds, bool bIgnoreTimeScale, bool bUseAlpha);
  void CrossFadeAlpha(float alpha, float seconds, bool bIgnoreTimeScale);
  // The colour the graphic draws with: colour times the transition tint.
  Color DrawColor() const { return color * transitionTint; }

  virtual void Draw(const UiDrawContext& context) = 0;
  // A point in the node's space; by default the whole rectangle counts.
  virtual bool HitTest(Vec2 local) const;

 protected:
  void OnCreate() override;

 private:
  void FadeTintTo(Color target, float seconds, bool bIgnoreTimeScale);

  Color transitionTint = Color::White();
  mutable Handle<UiRect> cachedRect;
  // Tween target of the transition fades, so they can be replaced without touching other
  // tweens the game runs on this graphic.
  Object fadeToken;
};

}  // namespace engine
