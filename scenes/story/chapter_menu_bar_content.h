#pragma once

namespace engine {
class Node;
class UiImage;
}  // namespace engine

namespace pixeltale {

class BasedUI;
class Popup;

// The button bar of an episode scene as a child "MenuBar" of `parent`: the round options
// toggle at the top left, which unfolds sound, music, the story menu `dreamy` and home.
BasedUI& BuildChapterMenuBar(engine::Node& parent, Popup& dreamy, engine::UiImage& cover);

}  // namespace pixeltale
