#pragma once

namespace engine {
class Node;
class UiImage;
}  // namespace engine

namespace pixeltale {

// The game's title card over the whole screen: a starry night sky, the girl asleep on the moon
// with her teddy bear, and the game's name over a row of picture tiles. It starts hidden and
// clear; the intros fade it in and out through the returned image.
engine::UiImage& BuildTitleCard(engine::Node& canvas);

}  // namespace pixeltale
