/*
 * Draws three sample gauges, a ring, an upright tube and a horizontal bar, each from two images
 * with the same sprite, position and size: a faint full track, then a coloured fill that shows
 * part of it. AddFilled builds on AddPlain and adds the fill settings. The amounts are fixed
 * numbers, set once when the scene is built.
 */
#include "engine/core/node.h"
#include "engine/ui/label.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "scenes/showcase/showcase_parts.h"

namespace pixeltale::showcase {

namespace {
using engine::Color;
using engine::Vec2;

engine::UiImage& AddPlain(engine::Node& parent, const std::string& name, const engine::Sprite& sprite, Vec2 position,
                          Vec2 size, Color color) {
  engine::Node& node = parent.CreateChild(name);
  auto& rect = node.AddComponent<engine::UiRect>();
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  auto& image = node.AddComponent<engine::UiImage>();
  image.sprite = sprite;
  image.color = color;
  image.bRaycastTarget = false;
  return image;
}

// The amount is a fraction of the whole: 0.6 of the 210 high gauge fills 126 units from the
// bottom.
engine::UiImage& AddFilled(engine::Node& parent, const std::string& name, const engine::Sprite& sprite, Vec2 position,
                           Vec2 size, Color color, engine::FillMethod method, engine::FillOrigin origin, float amount) {
  auto& image = AddPlain(parent, name, sprite, position, size, color);
  image.type = engine::ImageType::Filled;
  image.fillMethod = method;
  image.fillOrigin = origin;
  image.fillAmount = amount;
  return image;
}
}  // namespace

void BuildGauges(engine::Node& canvas) {
  const Color track(1, 1, 1, 0.14f);
  engine::Sprite ring = engine::ShapeSprites::Ring(256, 34);
  AddPlain(canvas, "RingTrack", ring, {150, 500}, {210, 210}, track);
  AddFilled(canvas, "RingFill", ring, {150, 500}, {210, 210}, palette::kGold, engine::FillMethod::Radial360,
            engine::FillOrigin::Top, 0.72f);
  // The label is separate text, not read from the fill, so 72% and 0.72 must be changed together.
  AddText(canvas, "RingValue", "72%", 50, {150, 500}, {180, 80});

  // Drawn at their pixel size, so the round ends stay round while they fill.
  engine::Sprite gauge = engine::ShapeSprites::RoundedRect(64, 210, 32).sprite;
  AddPlain(canvas, "GaugeTrack", gauge, {375, 500}, {64, 210}, track);
  AddFilled(canvas, "GaugeFill", gauge, {375, 500}, {64, 210}, palette::kTeal, engine::FillMethod::Vertical,
            engine::FillOrigin::Bottom, 0.6f);

  engine::Sprite bar = engine::ShapeSprites::RoundedRect(360, 36, 18).sprite;
  AddPlain(canvas, "BarTrack", bar, {200, 360}, {360, 36}, track);
  AddFilled(canvas, "BarFill", bar, {200, 360}, {360, 36}, palette::kSky, engine::FillMethod::Horizontal,
            engine::FillOrigin::Left, 0.45f);
  // Centred at 200 and 360 wide, the bar ends at x 380; this text, 100 wide around 435, starts
  // just past it at 385.
  AddText(canvas, "BarValue", "45%", 32, {435, 360}, {100, 50}).color = palette::kLilac;

  AddText(canvas, "MaskCaption", "sprites in a clip mask", 30, {-250, 330}, {440, 50}).color = palette::kLilac;
}

}  // namespace pixeltale::showcase
