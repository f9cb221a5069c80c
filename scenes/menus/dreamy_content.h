#pragma once

namespace engine {
class Node;
class UiImage;
}  // namespace engine

namespace pixeltale {

class Dreamy;

// The story menu over `parent`: for `part` 1 or 2 that part's episodes, for Dreamy::kBothParts
// both parts as two pages with page buttons and dots; each page ends with its collection-book
// button. `cover` fades the screen out before a scene change. Hidden until opened.
Dreamy& BuildDreamy(engine::Node& parent, int part, engine::UiImage& cover);

}  // namespace pixeltale
