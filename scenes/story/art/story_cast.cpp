/*
 * Builds a story character as a small node tree from the manifest's pictures: a root at the feet,
 * a soft shadow, and a body that carries the optional glow and eyelids. The overlays are children
 * of the body, so moving, turning or scaling it takes them along. The names "Body", "Glow" and
 * "Lids" form the paths that the clips in chapter_motions.cpp address, so both places must change
 * together.
 */
#include <string>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/shape_sprites.h"
#include "scenes/story/art/story_art.h"
#include "scenes/story/art/story_art_images.h"
#include "scenes/story/art/story_art_manifest.h"

namespace pixeltale::story_art {
namespace {

using engine::Color;
using engine::Node;

constexpr Color kShadow{0.02f, 0.02f, 0.08f, 0.38f};
constexpr float kShadowDepth = 0.22f;  // the ellipse's height as a fraction of its width

// A part drawn in the body's own frame, so it follows every key of the body.
void AddOverlay(Node& body, const std::string& name, const std::string& path, int pad, float pixelsPerUnit,
                int order, bool bActive, const engine::Resources& resources) {
  // A part without a path or whose image doesn't load gets no node at all, so "Glow" and "Lids"
  // may be absent.
  if (path.empty()) return;
  auto image = LoadStoryImage(resources, path);
  if (!image) return;
  Node& node = body.CreateChild(name);
  auto& renderer = node.AddComponent<engine::SpriteRenderer>();
  // The pivot lies `pad` pixels above the image's bottom edge, on the body's foot line: a pad of
  // 20 in an image 440 pixels high gives 20 / 440, about 0.045.
  renderer.sprite = engine::Sprite::FromImage(image, pixelsPerUnit, {0.5f, static_cast<float>(pad) / image->Height()});
  renderer.sortingOrder = order;
  node.SetActive(bActive);
}

}  // namespace

const std::vector<std::string>& CastNames() {
  static const std::vector<std::string> names{"Girl", "Bear",  "Wizard", "Fairy", "Owl",      "Bluebird",
                                              "Ghost", "Nightmare", "Bat", "Cat", "Butterfly"};
  return names;
}

Node& BuildCharacter(Node& parent, const std::string& name, float height, const engine::Resources& resources) {
  Node& root = parent.CreateChild(name);
  root.AddComponent<engine::SortingGroup>();
  const StoryArtManifest& manifest = LoadStoryArtManifest(resources);
  auto found = manifest.cast.find(name);
  auto image = found != manifest.cast.end() ? LoadStoryImage(resources, found->second.body) : nullptr;
  // An unknown name and a failed load both end here as a null image, so `found` is dereferenced
  // only when valid. The height test keeps the division below from zero.
  if (!image || height <= 0) {
    engine::Log::Warning("story art: no character ", name, " of height ", height, "; it stays empty");
    return root;
  }
  const CastArt& art = found->second;
  // A body 480 pixels high shown 2.4 units tall has 200 pixels per unit; at 300 pixels wide it
  // measures 1.5 units, and its default shadow 1.05 by 0.231.
  const float pixelsPerUnit = image->Height() / height;
  const float width = image->Width() / pixelsPerUnit;

  Node& shadow = root.CreateChild("Shadow");
  auto& shadowRenderer = shadow.AddComponent<engine::SpriteRenderer>();
  shadowRenderer.sprite = engine::ShapeSprites::SoftCircle(128);
  shadowRenderer.color = kShadow;
  shadowRenderer.sortingOrder = -1;
  const float shadowWidth = width * art.shadowWidth;
  shadow.SetLocalScale({shadowWidth / shadowRenderer.sprite.Size().x, shadowWidth * kShadowDepth / shadowRenderer.sprite.Size().y, 1});

  Node& body = root.CreateChild("Body");
  auto& bodyRenderer = body.AddComponent<engine::SpriteRenderer>();
  bodyRenderer.sprite = engine::Sprite::FromImage(image, pixelsPerUnit, {0.5f, 0});
  // The glow sorts behind the body and the lids in front. The lids start inactive, which leaves
  // the eyes open until a clip switches them on.
  AddOverlay(body, "Glow", art.glow, art.glowPad, pixelsPerUnit, -1, true, resources);
  AddOverlay(body, "Lids", art.lids, 0, pixelsPerUnit, 1, false, resources);
  return root;
}

}  // namespace pixeltale::story_art
