/*
 * Turns a scene's entry in the art manifest into a tree of sprite nodes, and answers lookups of
 * named spots in the same entry. BuildBackdrop loads the layer images in one batch, then makes a
 * child per layer in list order, with mirrored copies at both sides and a drift component where
 * the layer has parallax. A scene without layers gets a gradient sky over a flat ground instead.
 * The spot lookups read only the manifest, so they need no backdrop to have been built.
 */
#include <string>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/shape_sprites.h"
#include "scenes/common/procedural_images.h"
#include "scenes/story/art/parallax_layer.h"
#include "scenes/story/art/story_art.h"
#include "scenes/story/art/story_art_images.h"
#include "scenes/story/art/story_art_manifest.h"

namespace pixeltale::story_art {
namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;

// World units added beyond the scene on all four sides, since the plain backdrop gets no mirror
// images to carry it on.
constexpr float kPlainMargin = 8;

engine::SpriteRenderer& AddLayerNode(Node& backdrop, const std::string& name, Vec2 centre, int order) {
  Node& node = backdrop.CreateChild(name);
  node.SetLocalPosition({centre.x, centre.y, 0});
  auto& renderer = node.AddComponent<engine::SpriteRenderer>();
  renderer.sortingOrder = order;
  return renderer;
}

// Past its painted edges each layer carries on as its own mirror image, so a screen wider than the
// art was painted for, or a parallax layer drifting with the camera, shows the scenery continuing
// instead of bare bands. The copies share the layer's image and, as its children, follow its drift.
void AddMirrorImages(engine::SpriteRenderer& layer) {
  for (const float side : {-1.0f, 1.0f}) {
    Node& node = layer.GetNode().CreateChild(side < 0 ? "MirrorLeft" : "MirrorRight");
    // A whole sprite width away, so the edges meet: a layer 20 units wide gets copies centred at
    // -20 and 20. The layer's sprite must therefore be set before this runs.
    node.SetLocalPosition({side * layer.sprite.Size().x, 0, 0});
    auto& mirror = node.AddComponent<engine::SpriteRenderer>();
    mirror.sprite = layer.sprite;
    mirror.bFlipX = true;
    mirror.sortingOrder = layer.sortingOrder;
  }
}

// A night sky over dark grass, for a scene the content tools have not drawn.
void BuildPlain(Node& backdrop, const SceneArt& scene) {
  const float width = scene.width + 2 * kPlainMargin, height = scene.top - scene.bottom + 2 * kPlainMargin;
  auto& sky = AddLayerNode(backdrop, "Sky", {0, (scene.top + scene.bottom) / 2}, 0);
  sky.sprite = engine::ShapeSprites::VerticalGradient(Color::FromHex(0x1B2147FF), Color::FromHex(0x05081CFF));
  // Dividing by the sprite's own size makes the sky exactly width by height, whatever the
  // gradient's resolution.
  sky.GetNode().SetLocalScale({width / sky.sprite.Size().x, height / sky.sprite.Size().y, 1});
  // The ground takes the lowest quarter of the scene and the margin below it. With the default
  // SceneArt its top is -7.3 + 0.25 * 14.6 = -3.65 and its foot -15.3, which gives a centre of
  // -9.475 and a height of 11.65.
  const float groundTop = scene.bottom + 0.25f * (scene.top - scene.bottom);
  auto& ground = AddLayerNode(backdrop, "Ground", {0, (groundTop + scene.bottom - kPlainMargin) / 2}, 1);
  ground.sprite = engine::Sprite::FromImage(art::SolidPixel(), 1);
  ground.color = Color::FromHex(0x16302AFF);
  ground.GetNode().SetLocalScale({width, groundTop - scene.bottom + kPlainMargin, 1});
}

}  // namespace

Backdrop BuildBackdrop(Node& parent, const std::string& scene, const engine::Resources& resources) {
  const StoryArtManifest& manifest = LoadStoryArtManifest(resources);
  auto found = manifest.scenes.find(scene);
  // Lives at function scope because `art` may refer to it until the return.
  SceneArt plain;
  if (found == manifest.scenes.end())
    engine::Log::Warning("story art: no backdrop for scene ", scene, "; a plain night sky instead");
  const SceneArt& art = found != manifest.scenes.end() ? found->second : plain;

  Node& root = parent.CreateChild("Backdrop");
  root.AddComponent<engine::SortingGroup>().sortingOrder = kBackdropSortingOrder;
  // Also reached by a scene that is in the manifest but lists no layers; its own size is used
  // then, and the loops below do nothing.
  if (art.layers.empty()) BuildPlain(root, art);
  std::vector<std::string> paths;
  for (const LayerArt& layer : art.layers) paths.push_back(layer.image);
  const std::vector<std::shared_ptr<engine::Image>> images = LoadStoryImages(resources, paths);
  for (size_t i = 0; i < art.layers.size(); ++i) {
    const LayerArt& layer = art.layers[i];
    auto& renderer = AddLayerNode(root, layer.name, layer.centre, static_cast<int>(i));
    // A layer whose image is null keeps its node, only without a sprite or mirror copies, so the
    // other layers' orders don't shift.
    if (images[i]) {
      renderer.sprite = engine::Sprite::FromImage(images[i], layer.pixelsPerUnit);
      AddMirrorImages(renderer);
    }
    if (layer.parallax != 0) {
      auto& parallax = renderer.GetNode().AddComponent<ParallaxLayer>();
      // The same centre the node was placed at; the drift is measured from it.
      parallax.home = layer.centre;
      parallax.follow = layer.parallax;
    }
  }
  return {&root, art.width, art.top - art.bottom, art.top, art.bottom};
}

// An unknown scene and an unknown spot both give nullopt, with no log line here.
std::optional<Vec2> Spot(const std::string& scene, const std::string& spot, const engine::Resources& resources) {
  const StoryArtManifest& manifest = LoadStoryArtManifest(resources);
  auto found = manifest.scenes.find(scene);
  if (found == manifest.scenes.end()) return std::nullopt;
  auto place = found->second.spots.find(spot);
  if (place == found->second.spots.end()) return std::nullopt;
  return place->second;
}

std::vector<std::string> SpotNames(const std::string& scene, const engine::Resources& resources) {
  std::vector<std::string> names;
  const StoryArtManifest& manifest = LoadStoryArtManifest(resources);
  // The spots come from a std::map, so the names are in sorted order; an unknown scene gives an
  // empty list.
  if (auto found = manifest.scenes.find(scene); found != manifest.scenes.end())
    for (const auto& entry : found->second.spots) names.push_back(entry.first);
  return names;
}

}  // namespace pixeltale::story_art
