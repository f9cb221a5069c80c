#pragma once

#include <functional>

#include "engine/core/object.h"

namespace engine {
class Node;
class World;
}  // namespace engine

namespace pixeltale {

class FailBoard;
class SuccessBoard;

// The two result boards of the puzzle scene, built hidden. Showing one activates it, which
// starts its controller; the puzzle scene's controller keeps the two show functions.
struct ResultBoards {
  engine::Handle<SuccessBoard> successBoard;
  engine::Handle<FailBoard> failBoard;
  std::function<void()> showSuccessBoard;
  std::function<void()> showFailBoard;
};

// Builds both boards: a dimming backdrop, the panel that slides in, the size badge, the picture,
// the texts and the buttons. The panel and its buttons keep to the canvas's safe area; the
// backdrop lies over `screen` (a node stretched over the whole screen, such as the canvas) when
// one is given, so that it dims beyond a narrowed safe area too, else over the safe area.
ResultBoards BuildResultBoards(engine::World& world, engine::Node& canvasSafeArea, engine::Node* screen = nullptr);

}  // namespace pixeltale
