/*
 * Places a strip 84 units below the middle of the safe area's top edge, with a PenCancel component
 * that is given the controller. Its background starts fully transparent and is returned to the
 * caller, while the whole node starts inactive.
 */
#include "scenes/ingame/pen_cancel_area.h"

#include "engine/core/node.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/ui_image.h"
#include "game/board/pen_cancel.h"
#include "game/puzzle/ingame.h"
#include "scenes/common/procedural_images.h"
#include "scenes/common/ui_builders.h"
#include "scenes/ingame/ingame_palette.h"

namespace pixeltale {

engine::UiImage& BuildPenCancelArea(engine::Node& safeArea, Ingame& ingame) {
  engine::Node& area = safeArea.CreateChild("PenCancel");
  ui::AddRect(area, {0.5f, 1}, {0, -84}, {560, 150});
  auto& image = ui::AddImage(area, engine::ShapeSprites::RoundedRect(128, 128, 40).sprite.image, palette::kWrong.WithAlpha(0));
  image.type = engine::ImageType::Sliced;
  image.border = {44, 44, 44, 44};
  area.AddComponent<PenCancel>().ingame = &ingame;
  engine::Node& icon = area.CreateChild("Icon");
  ui::AddRect(icon, {0.5f, 0.5f}, {0, 0}, {96, 96});
  // The cross lies over the strip's middle and opts out of raycasts, so it can't take a hit there
  // in place of the strip.
  ui::AddImage(icon, art::CrossMark(64, 9, engine::Color::White()), engine::Color::White()).bRaycastTarget = false;
  area.SetActive(false);
  return image;
}

}  // namespace pixeltale
