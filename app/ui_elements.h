#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Node;
class World;
}  // namespace engine

namespace pixeltale {

// An interface control the player could press now, as scripts and state dumps see it.
struct UiElement {
  engine::Handle<engine::Node> node;
  std::string name;
  // The first label inside the control, without colour markup; empty when it has none.
  std::string label;
  // Screen pixels, origin bottom-left: the control's box, and the part of it not cut away by
  // masks or the screen's edge.
  engine::Rect screen;
  engine::Rect visible;
  bool bInteractable = true;
};

// Every active button and toggle with something left to see (not faded out, not scaled to
// nothing, not clipped away), in drawing order: the bottom canvas first, parents before
// children, earlier siblings before later ones.
std::vector<UiElement> ActiveUiElements(engine::World& world);

// The first element whose node name or label equals `text`, or null.
const UiElement* FindUiElement(const std::vector<UiElement>& elements, const std::string& text);

}  // namespace pixeltale
