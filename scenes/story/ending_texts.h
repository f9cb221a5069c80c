#pragma once

#include <array>

#include "game/ui/localized_text.h"

namespace pixeltale {

// The closing words of each story part, shown line by line over its ending, and the last card.
const std::array<LocalizedText, 4>& EndingLines();
const std::array<LocalizedText, 4>& Ending2Lines();
const LocalizedText& TheEnd();

}  // namespace pixeltale
