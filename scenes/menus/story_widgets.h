#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace pixeltale::menus {

// An empty label in its own box that shrinks its text to fit, down to half its size.
engine::Label& AddFittedText(engine::Node& parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 position,
                             engine::Vec2 size, float fontSize, engine::Color color);
// A page dot at `position`: a faint disc whose toggle shows an accent disc on the current page.
void AddPageDot(engine::Node& dots, const std::string& name, engine::Vec2 position, float side);

}  // namespace pixeltale::menus
