#pragma once

namespace engine {
class Node;
class UiImage;
}  // namespace engine

namespace pixeltale {

class Ingame;

// The stylus's cancel strip at the top of the screen, hidden until a stylus drags a selection.
engine::UiImage& BuildPenCancelArea(engine::Node& safeArea, Ingame& ingame);

}  // namespace pixeltale
