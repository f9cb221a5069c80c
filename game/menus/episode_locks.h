#pragma once

#include <array>

namespace pixeltale {

struct UserData;

// One episode of the story menu: its part, its scene, the scene the hub loads for it (the head
// of its chain, which plays its way on), its picture and the picture that must be cleared first.
struct EpisodeEntry {
  int part;
  const char* scene;
  const char* hubScene;
  int picture;
  int lockedUntil;  // 0: always open
};

const std::array<EpisodeEntry, 13>& StoryMenuEpisodes();

struct EpisodeLook {
  bool bLocked = false;
  bool bNewMarker = false;  // open and its picture not yet solved
};
EpisodeLook LookOfEpisode(const UserData& userData, const EpisodeEntry& episode);

}  // namespace pixeltale
