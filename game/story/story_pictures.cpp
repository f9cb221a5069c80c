#include "game/story/story_pictures.h"

namespace pixeltale {

int StoryPictureIndex(int key) {
  for (size_t i = 0; i < kStoryPictures.size(); ++i)
    if (kStoryPictures[i] == key) return static_cast<int>(i);
  return -1;
}

int StoryPartOfKey(int key) {
  const bool bPartOne = (key >= 10001 && key <= 10008) || (key >= 20001 && key <= 20006) || (key >= 30001 && key <= 30004);
  return bPartOne ? 1 : 2;
}

std::string StoryAchievement(int index) { return "achievement_story_" + std::to_string(index + 1); }

}  // namespace pixeltale
