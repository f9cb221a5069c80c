/*
 * Turns an episode number into the concrete controller component and adds it to the node, so
 * callers work only with the shared EpisodeChapter interface.
 */
#include "game/story/episodes/chapter_episodes.h"

#include "engine/core/log.h"
#include "engine/core/node.h"

namespace pixeltale {

EpisodeChapter& AddEpisodeChapter(engine::Node& node, int index) {
  switch (index) {
    case 0: return node.AddComponent<Chapter1_1>();
    case 1: return node.AddComponent<Chapter1_2>();
    case 2: return node.AddComponent<Chapter1_3>();
    case 3: return node.AddComponent<Chapter1_4>();
    case 4: return node.AddComponent<Chapter1_5>();
    case 5: return node.AddComponent<Chapter1_6>();
    case 6: return node.AddComponent<Chapter1_7>();
    case 7: return node.AddComponent<Chapter2_1>();
    case 8: return node.AddComponent<Chapter2_2>();
    case 9: return node.AddComponent<Chapter2_3>();
    case 10: return node.AddComponent<Chapter2_4>();
    case 11: return node.AddComponent<Chapter2_5>();
    default:
      // Only 12 arrives here without a warning; 13 or -1 is logged and still gets a controller,
      // since the function has to return a reference.
      if (index != 12) engine::Log::Warning("episode ", index, " does not exist; the last one stands in");
      return node.AddComponent<Chapter2_6>();
  }
}

}  // namespace pixeltale
