/*
 * Builds the showcase's camera and the layered scenery behind its other parts. Sorting orders fix
 * the layers: the sky at -100, glows at -90, stars at -80, then the masked window from 0 to 2.
 * Glows and stars take their places from one seeded number sequence, so the picture depends on the
 * order in which the numbers are drawn.
 */
#include <cmath>
#include <cstdint>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/clip_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/shape_sprites.h"
#include "scenes/showcase/showcase_parts.h"

namespace pixeltale::showcase {

namespace {
using engine::Color;
using engine::Vec2;

// The same sky every run, so screenshots compare.
class Scatter {
 public:
  // Unsigned overflow wraps, which gives the step its modulus of 2^32. The low 8 bits are dropped
  // and the other 24 divided by 2^24, so the result is at least 0 and below 1 and fits a float
  // exactly.
  float Next() {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / 16777216.0f;
  }
  float Between(float low, float high) { return low + (high - low) * Next(); }

 private:
  uint32_t state = 20240601u;
};

engine::SpriteRenderer& AddSprite(engine::Node& parent, const std::string& name, const engine::Sprite& sprite,
                                  Vec2 position, Color color, int order) {
  engine::Node& node = parent.CreateChild(name);
  node.SetLocalPosition({position, 0});
  auto& renderer = node.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = sprite;
  renderer.color = color;
  renderer.sortingOrder = order;
  return renderer;
}

// A 48 x 32 dusk landscape in flat pixel bands: sky, sun, two rows of hills and a few trees.
std::shared_ptr<engine::Image> Landscape() {
  const int width = 48, height = 32;
  auto image = std::make_shared<engine::Image>(width, height);
  Color skyLow = Color::FromHex(0xFFA3B1FF), skyHigh = Color::FromHex(0x6A5AE0FF);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Four pixel rows share one of eight steps from 0 to 1. Row 10 is in step 2, so band is 2/7
      // or 0.286, and the blend below gives about 0.05. The lowest two steps keep the plain low
      // colour.
      float band = std::floor(y / 4.0f) / (height / 4.0f - 1);
      Color c = Lerp(skyLow, skyHigh, std::clamp((band - 0.25f) / 0.75f, 0.0f, 1.0f));
      float sun = Vec2::Distance({x + 0.5f, y + 0.5f}, {33, 15});
      if (sun < 8.5f) c = Lerp(c, Color::FromHex(0xFFD9A0FF), 0.35f);
      if (sun < 5.5f) c = Color::FromHex(0xFFE8A3FF);
      // The hills are painted back to front by overwriting c, so the order of the tests matters.
      // The far ridge lies between 8 and 14, the near one between 4 and 9.
      float far = 11 + 3 * std::sin(x * 0.22f);
      float near = 6.5f + 2.5f * std::sin(x * 0.16f + 2.0f);
      if (y < far) c = Color::FromHex(0x7A5BA8FF);
      if (y < near) c = Color::FromHex(0x2F9C84FF);
      if (y < near - 3) c = Color::FromHex(0x1F6E66FF);
      image->SetPixel(x, y, engine::Color32::From(c));
    }
  for (int treeX : {6, 13, 40}) {
    // The near ridge's formula again, so each trunk stands on the hill; a change to the curve must
    // be made in both places. The crown's rows are 5, 3, 3, 1 and 1 pixels wide from the bottom
    // up.
    int base = static_cast<int>(6.5f + 2.5f * std::sin(treeX * 0.16f + 2.0f));
    for (int dy = 0; dy < 5; ++dy)
      for (int dx = -(4 - dy) / 2; dx <= (4 - dy) / 2; ++dx)
        image->SetPixel(treeX + dx, base + 1 + dy, engine::Color32::From(Color::FromHex(0x145A4AFF)));
    image->SetPixel(treeX, base, engine::Color32::From(Color::FromHex(0x5B3A29FF)));
  }
  image->filter = engine::FilterMode::Point;
  image->Apply();
  return image;
}

void AddMaskWindow(engine::Node& parent) {
  const Vec2 center{-2.5f, 4.9f};
  engine::Node& window = parent.CreateChild("MaskWindow");
  window.SetLocalPosition({center, 0});
  // The window is 4.2 by 2.8 units around its node. The landscape's 48 by 32 pixels at 8 a unit
  // make 6 by 4, enough to cover it even when shifted.
  window.AddComponent<engine::ClipMask>().shape = {-2.1f, -1.4f, 4.2f, 2.8f};
  // Larger than the window on every side: the mask cuts it.
  AddSprite(window, "Landscape", engine::Sprite::FromImage(Landscape(), 8), {0.35f, 0.45f}, Color::White(), 0);
  engine::Sprite puff = engine::ShapeSprites::Circle(128);
  // Centres such as x 2.25 lie beyond the window's right edge at 2.1, so the mask cuts through
  // these puffs.
  const Vec2 cloud[] = {{1.75f, 0.75f}, {2.25f, 0.85f}, {2.05f, 1.15f}, {-1.9f, -0.9f}, {-2.35f, -1.0f}};
  const float sizes[] = {0.55f, 0.7f, 0.5f, 0.6f, 0.75f};
  for (int i = 0; i < 5; ++i)
    AddSprite(window, "Cloud", puff, cloud[i], Color(1, 0.97f, 0.99f, 0.92f), 1).GetNode().SetLocalScale(sizes[i]);

  auto frame = engine::ShapeSprites::RoundedRectOutline(440, 300, 28, 7);
  // Attached to the parent rather than the window, so the mask does not cut the frame.
  AddSprite(parent, "MaskFrame", frame.sprite, center, Color(1, 1, 1, 0.9f), 2);
}
}  // namespace

void BuildBackdrop(engine::World& world) {
  engine::Node& cameraNode = world.CreateNode("Main Camera");
  cameraNode.SetTag("MainCamera");
  cameraNode.SetLocalPosition({0, 0, -10});
  auto& camera = cameraNode.AddComponent<engine::Camera>();
  // Half the view's height, so 19.2 units are visible from top to bottom.
  camera.orthographicSize = 9.6f;
  camera.backgroundColor = palette::kInk;

  engine::Node& backdrop = world.CreateNode("Backdrop");
  // Stretched 7.6 times, the 2.56 units become about 19.46, just over the view's height.
  auto sky = engine::ShapeSprites::VerticalGradient(Color::FromHex(0x8A4F8CFF), Color::FromHex(0x15183FFF));
  // One texel wide, 2.56 units tall at 100 pixels a unit: stretched over the whole view.
  AddSprite(backdrop, "Sky", sky, {0, 0}, Color::White(), -100).GetNode().SetLocalScale({1200, 7.6f, 1});

  // One generator serves both loops. An extra draw, or more glows, shifts all values after it and
  // so moves the stars too.
  Scatter scatter;
  engine::Sprite glow = engine::ShapeSprites::SoftCircle(256);
  const Color glows[] = {Color::FromHex(0xFF8FB1FF), Color::FromHex(0x7FDBFFFF), Color::FromHex(0xB39DFFFF)};
  for (int i = 0; i < 9; ++i) {
    // Braces evaluate from left to right, so x is always drawn before y; plain function arguments
    // would leave that order open.
    Vec2 at{scatter.Between(-5.5f, 5.5f), scatter.Between(-9.5f, 9.5f)};
    Color tint = glows[i % 3].WithAlpha(scatter.Between(0.12f, 0.28f));
    AddSprite(backdrop, "Glow", glow, at, tint, -90).GetNode().SetLocalScale(scatter.Between(1.6f, 3.4f));
  }
  engine::Sprite star = engine::ShapeSprites::Circle(16);
  for (int i = 0; i < 70; ++i) {
    Vec2 at{scatter.Between(-5.4f, 5.4f), scatter.Between(-9.6f, 9.6f)};
    float size = scatter.Between(0.25f, 0.7f);
    AddSprite(backdrop, "Star", star, at, Color(1, 1, 1, scatter.Between(0.25f, 0.75f)), -80)
        .GetNode()
        .SetLocalScale(size);
  }
  AddMaskWindow(backdrop);
}

}  // namespace pixeltale::showcase
