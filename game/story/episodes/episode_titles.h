#pragma once

#include "game/ui/localized_text.h"

namespace pixeltale::episodes {

// The banner title of episode `index` (0 to 12).
const LocalizedText& EpisodeTitle(int index);

}  // namespace pixeltale::episodes
