#pragma once

#include "game/puzzle/ingame.h"
#include "game/ui/localized_text.h"

namespace engine {
class Node;
}

namespace pixeltale {

// Row captions of the pad's settings, in the option panel and in the pad's own popup.
extern const LocalizedText kControlPadCaption;
extern const LocalizedText kPadSpeedCaption;
extern const LocalizedText kPadSideCaption;
// The same, short, under a title that names the pad.
extern const LocalizedText kSpeedCaption;
extern const LocalizedText kSideCaption;

// The speed choices (slow, normal, fast) side by side across `speedHolder` and the side
// choices (left, right) across `sideHolder`, each set an exclusive group.
Ingame::ControlPadChoices AddControlPadChoices(engine::Node& speedHolder, engine::Node& sideHolder);

}  // namespace pixeltale
