#include "scenes/ingame/magnifier_scene.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/disc_renderer.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "game/puzzle/ingame.h"
#include "scenes/common/ui_builders.h"
#include "scenes/ingame/ingame_palette.h"
#include "scenes/ingame/magnifier_art.h"

namespace pixeltale {

namespace {

// The glass's own layer: the main camera draws it over the board, the magnifier's camera
// leaves it out, so the lens never shows the glass itself.
constexpr int kGlassLayer = 6;
// Pixels of the glass image: enough for the largest glass a board shows on a tablet.
constexpr int kGlassPixels = 448;
// The lens picture reaches halfway under the rim, so its stepped edge never shows.
constexpr float kLensUnderRim = 0.5f;

engine::SpriteRenderer& AddGlassSprite(engine::Node& node, std::shared_ptr<engine::Image> image, float pixelsPerUnit,
                                       int order) {
  auto& renderer = node.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = engine::Sprite::FromImage(std::move(image), pixelsPerUnit);
  renderer.layer = kGlassLayer;
  renderer.sortingOrder = order;
  return renderer;
}

}  // namespace

void BuildMagnifier(engine::World& world, Ingame& ingame) {
  const art::MagnifierArt& look = art::Magnifier(kGlassPixels);
  // One unit of the glass group is the lens's diameter inside the rim.
  const float pixelsPerUnit = 2 * look.innerRadius;

  engine::Node& cameraNode = world.CreateNode("MagnifyCamera");
  cameraNode.SetLocalPosition({0, 0, -10});
  auto& camera = cameraNode.AddComponent<engine::Camera>();
  camera.cullingMask = ~((1u << ui::kUiLayer) | (1u << kGlassLayer) | (1u << kBoardTextLayer));
  camera.backgroundColor = palette::kSkyBottom;

  engine::Node& group = cameraNode.CreateChild("MagnifyGlassGroup");
  group.AddComponent<engine::SortingGroup>();
  engine::Node& lens = group.CreateChild("Lens");
  float rimShare = (look.outerRadius - look.innerRadius) / look.innerRadius;
  lens.SetLocalScale(1 + rimShare * kLensUnderRim);
  auto& lensView = lens.AddComponent<engine::DiscRenderer>();
  lensView.layer = kGlassLayer;
  engine::Node& handle = group.CreateChild("MagnifyHandle");
  handle.SetLocalPosition({look.handleCentre / pixelsPerUnit, 0});
  // Under the glass, whose rim covers the collar's end.
  ingame.magnifyHandle = &AddGlassSprite(handle, look.handle, pixelsPerUnit, 1);
  engine::Node& glass = group.CreateChild("MagnifyGlass");
  ingame.magnifyGlass = &AddGlassSprite(glass, look.glass, pixelsPerUnit, 2);

  ingame.magnifyCamera = &camera;
  ingame.magnifyLens = &lensView;
  cameraNode.SetActive(false);
}

}  // namespace pixeltale
