#pragma once

#include <array>
#include <string>

namespace pixeltale {

// The thirteen big pictures that carry a story episode, in episode order (the order of the
// user data's chapter animation flags).
inline constexpr std::array<int, 13> kStoryPictures{10001, 10004, 10008, 20003, 20006, 30002, 30004,
                                                    10011, 10014, 20009, 20011, 30006, 30008};

// The episode index of a story picture, or -1.
int StoryPictureIndex(int key);
// The story part a big picture belongs to: 1 or 2.
int StoryPartOfKey(int key);
// The collection-book part of a big picture: 1, 2, or 0 for a key outside both parts' ranges.
int CollectionPartOfKey(int key);
// The games-service achievement for completing story picture `index`.
std::string StoryAchievement(int index);

}  // namespace pixeltale
