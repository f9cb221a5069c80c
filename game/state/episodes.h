#pragma once

#include <array>
#include <initializer_list>
#include <vector>

namespace pixeltale {

// The thirteen story episodes in story order, with the big pictures each one offers
// (the last one is the episode picture).
struct Episode {
  int index;
  const char* scene;
  const char* groupFirstScene;
  std::initializer_list<int> pictures;
  const char* nextScene;  // null where a story part ends
};

inline const std::array<Episode, 13>& Episodes() {
  static const std::array<Episode, 13> table{{
      {0, "Chapter1_1", "Chapter1_1", {10001}, "CutScene1"},
      {1, "Chapter1_2", "Chapter1_1", {10002, 10003, 10004}, "CutScene2"},
      {2, "Chapter1_3", "Chapter1_1", {10005, 10006, 10007, 10008}, "CutScene3"},
      {3, "Chapter1_4", "Chapter1_4", {20001, 20002, 20003}, "Chapter1_5"},
      {4, "Chapter1_5", "Chapter1_4", {20004, 20005, 20006}, "Chapter1_6"},
      {5, "Chapter1_6", "Chapter1_6", {30001, 30002}, "Chapter1_7"},
      {6, "Chapter1_7", "Chapter1_6", {30003, 30004}, nullptr},
      {7, "Chapter2_1", "Chapter2_1", {10009, 10010, 10011}, "Chapter2_2"},
      {8, "Chapter2_2", "Chapter2_1", {10012, 10013, 10014}, "Chapter2_3"},
      {9, "Chapter2_3", "Chapter2_3", {20007, 20008, 20009}, "Chapter2_4"},
      {10, "Chapter2_4", "Chapter2_3", {20010, 20011}, "Chapter2_5"},
      {11, "Chapter2_5", "Chapter2_5", {30005, 30006}, "Chapter2_6"},
      {12, "Chapter2_6", "Chapter2_5", {30007, 30008}, nullptr},
  }};
  return table;
}

// The episode that offers a big picture, or null.
inline const Episode* EpisodeOfPicture(int key) {
  for (const auto& episode : Episodes())
    for (int picture : episode.pictures)
      if (picture == key) return &episode;
  return nullptr;
}

}  // namespace pixeltale
