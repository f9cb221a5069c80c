#pragma once

#include <string>

#include "engine/core/tween.h"

namespace engine {
class Label;
}

namespace pixeltale {

// Shows `text` on the label at once in its final layout and reveals it character by character
// over `seconds`, starting after `delay`. Colour markup is honoured, never typed out.
engine::Tween& TypeText(engine::Label& label, const std::string& text, float seconds, float delay);

// Characters a typed text reveals: code points without the markup.
int TypedLength(const std::string& text);

}  // namespace pixeltale
