#include "scenes/story/chapter_staging.h"

#include "engine/core/node.h"
#include "engine/render/animator.h"
#include "game/story/episodes/episode_chapter.h"
#include "scenes/story/chapter_timelines.h"

namespace pixeltale {

void StageEpisode(engine::Node& root, EpisodeChapter& chapter, int index) {
  (void)index;
  if (auto* animator = root.GetComponent<engine::Animator>()) BuildEpisodeTimelines(*animator, chapter.Rules(), {});
}

}  // namespace pixeltale
