#pragma once

#include "game/ui/localized_text.h"

namespace pixeltale {

// The epilogue told after the last story picture of a size chain, or null for any other picture.
const LocalizedText* AfterStoryOf(int key);

}  // namespace pixeltale
