/*
 * Sorts big-picture keys into episode indexes and parts by table search and fixed number ranges,
 * without any state.
 */
#include "game/story/story_pictures.h"

#include "game/services/achievements.h"

namespace pixeltale {

int StoryPictureIndex(int key) {
  for (size_t i = 0; i < kStoryPictures.size(); ++i)
    if (kStoryPictures[i] == key) return static_cast<int>(i);
  return -1;
}

// Every key outside the first part's ranges counts as part 2, even an unknown one: 10100 gives 2
// here but 0 from CollectionPartOfKey.
int StoryPartOfKey(int key) {
  const bool bPartOne = (key >= 10001 && key <= 10008) || (key >= 20001 && key <= 20006) || (key >= 30001 && key <= 30004);
  return bPartOne ? 1 : 2;
}

int CollectionPartOfKey(int key) {
  auto in = [key](int first, int last) { return key >= first && key <= last; };
  if (in(10001, 10008) || in(20001, 20006) || in(30001, 30004)) return 1;
  if (in(10009, 10099) || in(20007, 20099) || in(30005, 30099)) return 2;
  return 0;
}

std::string StoryAchievement(int index) { return achievement::Story(index); }

}  // namespace pixeltale
