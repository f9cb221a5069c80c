/*
 * Reads the story art manifest, a JSON file of scenes and cast members, into plain structs and
 * keeps one copy per resource root. The first load for a root parses the file; later ones return
 * the stored copy. A missing or unreadable file is logged and gives an empty manifest.
 */
#include "scenes/story/art/story_art_manifest.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace pixeltale::story_art {
namespace {

using Json = nlohmann::json;

constexpr const char* kManifestPath = "story/story_art.json";

// Anything but an array of two numbers gives a default point instead of an error.
engine::Vec2 ReadPoint(const Json& value) {
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) return {};
  return {value[0].get<float>(), value[1].get<float>()};
}

SceneArt ReadScene(const Json& json) {
  SceneArt scene;
  // The struct's own initial value is the fallback when a key is absent; a value of the wrong type
  // throws and is caught in Read.
  scene.width = json.value("width", scene.width);
  scene.top = json.value("top", scene.top);
  scene.bottom = json.value("bottom", scene.bottom);
  for (const Json& layer : json.value("layers", Json::array())) {
    LayerArt art;
    art.name = layer.value("name", "");
    art.image = layer.value("image", "");
    art.centre = ReadPoint(layer.value("centre", Json::array()));
    art.pixelsPerUnit = layer.value("pixelsPerUnit", art.pixelsPerUnit);
    art.parallax = layer.value("parallax", art.parallax);
    if (art.pixelsPerUnit > 0 && !art.image.empty()) scene.layers.push_back(std::move(art));
  }
  // Held in a named variable because items() refers to the object it is called on, and a temporary
  // would be gone before the loop ran.
  const Json spots = json.value("spots", Json::object());
  for (const auto& [name, point] : spots.items()) scene.spots[name] = ReadPoint(point);
  return scene;
}

StoryArtManifest Read(const engine::Resources& resources) {
  StoryArtManifest manifest;
  auto text = resources.ReadText(kManifestPath);
  if (!text) {
    engine::Log::Warning("story art: ", kManifestPath, " is missing; the story scenes get plain backdrops");
    return manifest;
  }
  try {
    Json json = Json::parse(*text);
    for (const auto& [name, scene] : json.at("scenes").items()) manifest.scenes[name] = ReadScene(scene);
    for (const auto& [name, member] : json.at("cast").items()) {
      CastArt art;
      art.body = member.value("body", "");
      art.lids = member.value("lids", "");
      art.glow = member.value("glow", "");
      art.glowPad = member.value("glowPad", art.glowPad);
      art.shadowWidth = member.value("shadowWidth", art.shadowWidth);
      manifest.cast[name] = std::move(art);
    }
  } catch (const Json::exception& error) {
    engine::Log::Warning("story art: ", kManifestPath, " is unreadable (", error.what(), "); plain backdrops instead");
    // Scenes already read are dropped too, so one wrongly typed value or an absent "scenes" or
    // "cast" key empties the whole manifest.
    return {};
  }
  return manifest;
}

}  // namespace

const StoryArtManifest& LoadStoryArtManifest(const engine::Resources& resources) {
  static std::map<std::string, std::unique_ptr<StoryArtManifest>> loaded;
  // An empty result is stored as well, so a file that failed is not tried again for this root.
  auto& slot = loaded[resources.Root()];
  if (!slot) slot = std::make_unique<StoryArtManifest>(Read(resources));
  return *slot;
}

}  // namespace pixeltale::story_art
