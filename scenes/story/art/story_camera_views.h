#pragma once

#include <string>
#include <vector>

namespace pixeltale::story_art {

inline constexpr float kStoryCameraSize = 7.3f;

struct CameraView {
  float x = 0, y = 0;
};

// The story scenes, episodes first, then the intros, the cut scenes and the endings.
const std::vector<std::string>& StorySceneNames();
bool IsStoryScene(const std::string& name);

// What the art must cover: where a story scene's camera stands at its start and, when it travels, at its end, for a
// screen of the given width / height.
std::vector<CameraView> StoryCameraViews(const std::string& scene, float aspect);

}  // namespace pixeltale::story_art
