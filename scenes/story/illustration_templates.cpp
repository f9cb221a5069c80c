/*
 * Registers a template for each big picture and, when one is asked for, builds the picture as a
 * masked square of moving parts. The build reads the picture's description: if there is one, each
 * layer becomes a child node with its own image and motion, otherwise the whole picture becomes a
 * single part. Both ways hand their parts to an Illustration component on the square, each with
 * the resting position its node was given here.
 */
#include "scenes/story/illustration_templates.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/resources.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_mask.h"
#include "engine/ui/ui_rect.h"
#include "game/state/image_info_manager.h"
#include "game/story/illustration.h"
#include "game/story/illustration_description.h"
#include "game/story/illustration_motion.h"
#include "scenes/common/image_cache.h"
#include "scenes/common/ui_builders.h"
#include "scenes/main/menu_widgets.h"

namespace pixeltale {

namespace {

using engine::Node;
using engine::Vec2;

// Glows reach this far past their light, as a share of its larger side.
constexpr float kGlowReach = 1.8f;

// The cache key holds the pixel-art flag as well as the path, because the filter is set on the
// image itself: one file used both ways needs two images.
std::shared_ptr<engine::Image> LoadLayerImage(const engine::Resources& resources, const std::string& path, bool bPixelArt) {
  return art::Cached(art::ArtKey(resources.FullPath(path), bPixelArt), [&]() -> std::shared_ptr<engine::Image> {
    auto bytes = resources.ReadBytes(path);
    // An unreadable file and a PNG that fails to decode both end as an empty result, so the caller
    // gets null for either.
    auto decoded = bytes ? engine::Image::DecodePng(*bytes) : std::nullopt;
    if (!decoded) return nullptr;
    auto image = std::make_shared<engine::Image>(std::move(*decoded));
    // Pattern layers are one pixel a cell and stay crisp; the emoji are drawn at full size.
    image->filter = bPixelArt ? engine::FilterMode::Point : engine::FilterMode::Bilinear;
    image->Apply();
    return image;
  });
}

std::optional<IllustrationDescription> LoadDescription(const engine::Resources& resources, int key) {
  auto text = resources.ReadText(IllustrationPath(key));
  if (!text) return std::nullopt;
  std::string error;
  auto description = ParseIllustration(*text, error);
  // The message does not decide the outcome: whatever the parser returned is passed on, even with
  // a warning.
  if (!error.empty()) engine::Log::Warning("illustration ", key, ": ", error);
  return description;
}

// The layer's rectangle in the picture's units, its position at its pivot (the foot for layers
// that turn about it, else the centre) from the picture's centre.
void PlaceLayer(engine::UiRect& rect, const IllustrationLayer& layer, float side) {
  // The layer's rectangle is in shares of the picture with y running down from the top, while
  // positions here run up from the centre. With side 100, x 0.25, y 0.5, width 0.5 and height
  // 0.25, the centre lands at (0, -12.5) and the foot at (0, -25).
  const engine::Rect& r = layer.rect;
  const bool bFoot = TurnsAboutFoot(layer.motion.kind);
  rect.SetPivot({0.5f, bFoot ? 0.0f : 0.5f});
  rect.SetSizeDelta({r.width * side, r.height * side});
  // Must follow the same choice as the pivot above, or the layer would sit half its height off.
  const float y = bFoot ? 0.5f - r.y - r.height : 0.5f - r.y - r.height / 2;
  rect.SetAnchoredPosition({(r.x + r.width / 2 - 0.5f) * side, y * side});
}

Node& BuildLayered(engine::World& world, Node& illust, const IllustrationDescription& description, float side) {
  const auto& resources = world.GetServices().resources;
  auto& motion = illust.AddComponent<Illustration>();
  motion.SetSide(side);
  for (size_t i = 0; i < description.layers.size(); ++i) {
    const IllustrationLayer& layer = description.layers[i];
    auto image = LoadLayerImage(resources, layer.image, layer.bPixelArt);
    if (!image) {
      engine::Log::Warning("illustration ", description.key, ": layer image ", layer.image, " is missing");
      // Only this layer is lost. The index still counts it, so the other nodes keep the numbers of
      // the description.
      continue;
    }
    Illustration::Part part;
    part.motion = layer.motion;
    part.facing = layer.bFlip ? -1.0f : 1.0f;
    if (layer.motion.kind == MotionKind::Glow) {
      Node& glow = illust.CreateChild("Glow" + std::to_string(i));
      // A layer of 0.2 by 0.3 on a side of 100 gets a glow 0.3 * 100 * 1.8 = 54 units square.
      const float reach = std::max(layer.rect.width, layer.rect.height) * side * kGlowReach;
      ui::AddRect(glow, {0.5f, 0.5f}, {0, 0}, {reach, reach});
      // Starts fully transparent, so the glow is unseen until its alpha is raised.
      part.glow = &menu_ui::AddPicture(glow, engine::ShapeSprites::SoftCircle(128), layer.motion.colour.WithAlpha(0));
      part.glow->bRaycastTarget = false;
    }
    Node& node = illust.CreateChild("Layer" + std::to_string(i));
    auto& rect = ui::AddRect(node, {0.5f, 0.5f}, {0, 0}, {0, 0});
    PlaceLayer(rect, layer, side);
    part.image = &menu_ui::AddPicture(node, engine::Sprite::FromImage(image));
    part.image->bRaycastTarget = false;
    part.node = &node;
    // Read after PlaceLayer; before it, the position would still be the zero given to AddRect.
    part.rest = rect.AnchoredPosition();
    motion.AddPart(std::move(part));
  }
  return illust;
}

// Without a description the picture itself stands in, floating.
Node& BuildFromPicture(Node& illust, int key, float side) {
  engine::Log::Warning("illustration ", key, ": no description; the picture itself is shown");
  auto& motion = illust.AddComponent<Illustration>();
  motion.SetSide(side);
  const ImageInfo* info = ImageInfoManager::Instance().bigImageInfoContainer.Find(key);
  // With no picture either, the result is an empty frame, still a valid node for the caller.
  if (!info || !info->sprite) return illust;
  Node& image = illust.CreateChild("Picture");
  auto& rect = ui::AddRect(image, {0.5f, 0.5f}, {0, 0}, {side, side});
  menu_ui::AddPicture(image, engine::Sprite::FromImage(std::make_shared<engine::Image>(*info->sprite)));
  Illustration::Part part;
  part.node = &image;
  part.motion = {MotionKind::Bob, 2.4f, 0.01f, 0};
  part.rest = rect.AnchoredPosition();
  motion.AddPart(std::move(part));
  return illust;
}

}  // namespace

void RegisterIllustrations(engine::World& world, float side) {
  // Walks the container as it is now, so it must be filled before this call; pictures added later
  // get no template.
  for (const auto& [key, info] : ImageInfoManager::Instance().bigImageInfoContainer) {
    const std::string name = std::to_string(key);
    // Name, key and side are captured by value because the template runs long after this loop's
    // variables are gone.
    world.Templates().Register(name, [name, key = key, side](engine::World& w, Node* parent) -> Node& {
      Node& illust = w.CreateNode(name, parent);
      ui::AddRect(illust, {0.5f, 0.5f}, {0, 0}, {side, side});
      // The frame: what moves past its edge is cut off there.
      illust.AddComponent<engine::UiMask>();
      auto description = LoadDescription(w.GetServices().resources, key);
      return description ? BuildLayered(w, illust, *description, side) : BuildFromPicture(illust, key, side);
    });
  }
}

}  // namespace pixeltale
