/*
 * Lets the base button apply the state first, then cross-fades the listed graphics to that state's
 * tint, with no duration when instant.
 */
#include "game/ui/custom_button.h"

#include "engine/ui/ui_graphic.h"

namespace pixeltale {

void CustomButton::ApplyState(engine::SelectionState state, bool bInstant) {
  engine::Button::ApplyState(state, bInstant);
  const engine::Color tint = colors.ForState(state);  // the multiplier included
  for (const auto& graphic : targetGraphics)
    if (graphic) graphic->CrossFadeColor(tint, bInstant ? 0 : colors.fadeDuration, true, true);
}

}  // namespace pixeltale
