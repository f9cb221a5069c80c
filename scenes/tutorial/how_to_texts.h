#pragma once

#include "game/ui/localized_text.h"

namespace pixeltale::how_to_texts {

// The texts of the practice pages 5 to 12, which are part of the scene; the first four pages'
// texts are pictures shipped under assets/tutorial/.
const LocalizedText& PracticeText(int step);

}  // namespace pixeltale::how_to_texts
