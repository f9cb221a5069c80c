#pragma once

#include <array>

#include "game/ui/localized_text.h"

namespace pixeltale {

// The prologue's narration, one line per text event. In Japanese and Korean the last three lines
// split the sentence where those languages pause, so they are lines of their own.
const std::array<LocalizedText, 7>& PrologueLines();

}  // namespace pixeltale
