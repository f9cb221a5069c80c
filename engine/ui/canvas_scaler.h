#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

// Screen pixels per canvas unit for a screen and a reference resolution: the width ratio at
// match 0, the height ratio at match 1, blended in log space between them so that a match of
// 0.5 on a screen twice as wide and half as high as the reference gives exactly 1.
float CanvasScaleFactor(Vec2 screen, Vec2 reference, float match);

// The screen's shorter side over the reference's shorter side, whichever way either stands.
float ShortSideScaleFactor(Vec2 screen, Vec2 reference);

// Scales the canvas on its node so that a layout made for the reference resolution fits any
// screen. Changes take effect at once: the canvas reads the scaler whenever it lays out.
class CanvasScaler : public Component {
 public:
  Vec2 ReferenceResolution() const { return referenceResolution; }
  void SetReferenceResolution(Vec2 value);
  // 0 matches the width, 1 the height; clamped to 0..1.
  float Match() const { return match; }
  void SetMatch(float value);
  // Scales by the short sides instead of the match: a layout drawn for a phone keeps its share
  // of the short side on a tablet, a square or a landscape screen, where matching the width
  // would blow it up past the screen's height.
  bool MatchesShortSide() const { return bMatchShortSide; }
  void SetMatchShortSide(bool value);

  // For the canvas's current screen area.
  float ScaleFactor() const;

 protected:
  void OnEnable() override { RefreshCanvas(); }
  void OnDisable() override { RefreshCanvas(); }

 private:
  void RefreshCanvas();

  Vec2 referenceResolution{1080, 1920};
  float match = 0;
  bool bMatchShortSide = false;
};

}  // namespace engine
