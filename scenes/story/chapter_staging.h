#pragma once

namespace engine {
class Node;
}

namespace pixeltale {

class EpisodeChapter;

// Puts episode `index`'s background and characters under `root` (the node of its controller
// and animator, at the world's origin) and gives the animator the episode's timeline.
void StageEpisode(engine::Node& root, EpisodeChapter& chapter, int index);

}  // namespace pixeltale
