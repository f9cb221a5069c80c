#pragma once

namespace engine {
class Node;
class UiImage;
}  // namespace engine

namespace pixeltale {

class BigMapPopup;

// The big-picture popup in `safeArea`: mode and size captions, the 5 x 5 tile grid over its
// backing with the illustration beneath, progress, title and story text, the swap and close
// buttons; hidden until opened. Its backdrop covers the whole canvas the safe area lies in.
// Registers the reveal effects and one illustration per big picture.
BigMapPopup& BuildBigMapPopup(engine::Node& safeArea, engine::UiImage& cover);

}  // namespace pixeltale
