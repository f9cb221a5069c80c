#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Resources;
}

namespace pixeltale::story_art {

// What the content tools wrote into story/story_art.json: per scene its size, layers and spots,
// per cast member its pictures.
struct LayerArt {
  std::string name;
  std::string image;  // resource path
  engine::Vec2 centre;
  float pixelsPerUnit = 100;
  // How much of the camera's travel the layer follows: 1 stays on screen, 0 stays in the world.
  float parallax = 0;
};

struct SceneArt {
  float width = 16.8f;
  float top = 7.3f;
  float bottom = -7.3f;
  std::vector<LayerArt> layers;
  std::map<std::string, engine::Vec2> spots;
};

struct CastArt {
  std::string body;   // resource path; the figure's feet on the bottom edge, centred
  std::string lids;   // same frame as the body, empty when none
  std::string glow;   // the body's frame grown by glowPad pixels on every side, empty when none
  int glowPad = 0;
  float shadowWidth = 0.7f;  // fraction of the body's width
};

struct StoryArtManifest {
  std::map<std::string, SceneArt> scenes;
  std::map<std::string, CastArt> cast;
};

// Read once per run and assets folder; a missing or broken file gives an empty manifest and a log line.
const StoryArtManifest& LoadStoryArtManifest(const engine::Resources& resources);

}  // namespace pixeltale::story_art
