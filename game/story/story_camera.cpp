/*
 * Enlarges the base camera size when the visible height falls below 95% of the canvas.
 */
#include "game/story/story_camera.h"

namespace pixeltale {

float StoryCameraSize(float canvasHeight, float anchorScaleY, float newY, float current) {
  float shown = canvasHeight * anchorScaleY + newY;
  if (canvasHeight <= 0 || shown <= 0) return current;
  // A canvas of 1000 with 800 shown gives 950 / 800 = 1.1875, so the size becomes about 8.67; with
  // 950 or more shown, current is returned.
  float r = canvasHeight * 0.95f / shown;
  return r > 1 ? kStoryCameraSize * r : current;
}

}  // namespace pixeltale
