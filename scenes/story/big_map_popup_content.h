#pragma once

namespace engine {
class Node;
class UiImage;
}  // namespace engine

namespace pixeltale {

class BigMapPopup;

// The big-picture popup over `parent`: mode and size captions, the 5 x 5 tile grid over its
// backing with the illustration beneath, progress, title and story text, the swap and close
// buttons; hidden until opened. Registers the reveal effects and one illustration per big picture.
BigMapPopup& BuildBigMapPopup(engine::Node& parent, engine::UiImage& cover);

}  // namespace pixeltale
