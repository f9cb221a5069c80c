#include "scenes/story/art/story_camera_views.h"

#include <algorithm>
#include <cmath>

namespace pixeltale::story_art {
namespace {

constexpr float kEpisodeWidth = 16.8f;

}  // namespace

const std::vector<std::string>& StorySceneNames() {
  static const std::vector<std::string> names{
      "Chapter1_1", "Chapter1_2", "Chapter1_3", "Chapter1_4", "Chapter1_5", "Chapter1_6", "Chapter1_7",
      "Chapter2_1", "Chapter2_2", "Chapter2_3", "Chapter2_4", "Chapter2_5", "Chapter2_6", "Intro1",
      "Intro2",     "CutScene1",  "CutScene2",  "CutScene3",  "Ending",     "Ending2"};
  return names;
}

bool IsStoryScene(const std::string& name) {
  const auto& names = StorySceneNames();
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::vector<CameraView> StoryCameraViews(const std::string& scene, float aspect) {
  const float half = kStoryCameraSize * aspect;
  if (scene == "CutScene1") return {{half - 5.475f, 0}, {half - 5.475f, -7.3f}};
  if (scene.rfind("Chapter", 0) == 0 || scene == "CutScene2" || scene == "CutScene3") {
    // The right end of the drag range, where these scenes begin, and the left end they travel to;
    // a view wider than the scene has no range and stays on its middle.
    const float end = std::max(0.0f, kEpisodeWidth / 2 - half);
    return {{end, 0}, {-end, 0}};
  }
  return {{0, 0}};
}

}  // namespace pixeltale::story_art
