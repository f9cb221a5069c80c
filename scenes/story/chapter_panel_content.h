#pragma once

#include <initializer_list>

namespace engine {
class Node;
}  // namespace engine

namespace pixeltale {

class BigMapPopup;
class Chapter;
class Popup;

// The panel of an episode as a child "ChapterUI" of `parent`: board 0 is `menuBar` (moved in),
// then one stage board per picture along the top, each a fold toggle with the picture's card
// hanging below it. Every board starts shrunk away, for the episode to show.
Popup& BuildChapterPanel(engine::Node& parent, engine::Node& menuBar, std::initializer_list<int> pictures,
                         Chapter& chapter, BigMapPopup& popup);

}  // namespace pixeltale
