#include "engine/ui/shape_sprites.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/render/image.h"

namespace engine::ShapeSprites {

namespace {
// Signed distance from p to a rounded rectangle centred on the origin: negative inside.
float RoundedRectDistance(Vec2 p, Vec2 half, float radius) {
  float qx = std::fabs(p.x) - (half.x - radius), qy = std::fabs(p.y) - (half.y - radius);
  float outside = std::sqrt(std::max(qx, 0.0f) * std::max(qx, 0.0f) + std::max(qy, 0.0f) * std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Coverage of a pixel by a shape whose edge is at distance 0, one pixel of smoothing.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// A white image whose alpha at each pixel centre (measured from the image centre) is `alpha`.
// Scenes ask for the same few shapes at every start, and painting them pixel by pixel was a good
// part of a start, so each shape is painted once per process under `key` (its kind and every
// parameter) and shared after; nothing draws into a shape's image once it is made.
std::shared_ptr<Image> Paint(const std::string& key, int width, int height, const std::function<float(Vec2)>& alpha) {
  static std::mutex guard;
  static std::map<std::string, std::shared_ptr<Image>> painted;
  std::lock_guard lock(guard);
  std::shared_ptr<Image>& cached = painted[key + ":" + std::to_string(width) + "x" + std::to_string(height)];
  if (cached) return cached;
  auto image = std::make_shared<Image>(std::max(1, width), std::max(1, height));
  for (int y = 0; y < image->Height(); ++y)
    for (int x = 0; x < image->Width(); ++x) {
      Vec2 p{x + 0.5f - image->Width() / 2.0f, y + 0.5f - image->Height() / 2.0f};
      image->SetPixel(x, y, {255, 255, 255, Color32::ToByte(alpha(p))});
    }
  image->filter = FilterMode::Bilinear;
  image->Apply();
  cached = image;
  return image;
}

// A parameter as it goes into a shape's key: exact, so shapes that differ at all never share.
std::string KeyOf(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%a", value);
  return text;
}

float ClampRadius(int width, int height, float radius) {
  return std::clamp(radius, 0.0f, std::min(width, height) / 2.0f);
}

SpriteBorder Border(float size) {
  float b = std::ceil(size);
  return {b, b, b, b};
}
}  // namespace

ShapeSprite RoundedRect(int width, int height, float radius) {
  float r = ClampRadius(width, height, radius);
  Vec2 half{width / 2.0f, height / 2.0f};
  auto image = Paint("rounded " + KeyOf(r), width, height, [&](Vec2 p) { return Coverage(RoundedRectDistance(p, half, r)); });
  return {Sprite::FromImage(image), Border(r)};
}

ShapeSprite RoundedRectOutline(int width, int height, float radius, float thickness) {
  float r = ClampRadius(width, height, radius);
  Vec2 half{width / 2.0f, height / 2.0f};
  auto image = Paint("outline " + KeyOf(r) + " " + KeyOf(thickness), width, height, [&](Vec2 p) {
    float d = RoundedRectDistance(p, half, r);
    return Coverage(d) * (1 - Coverage(d + thickness));
  });
  return {Sprite::FromImage(image), Border(std::max(r, thickness))};
}

ShapeSprite SoftRoundedRect(int width, int height, float radius, float softness) {
  float r = ClampRadius(width, height, radius);
  float soft = std::max(1.0f, softness);
  Vec2 half{width / 2.0f, height / 2.0f};
  int pad = static_cast<int>(std::ceil(soft));
  auto image = Paint("soft " + KeyOf(r) + " " + KeyOf(soft), width + 2 * pad, height + 2 * pad, [&](Vec2 p) {
    float t = std::clamp(RoundedRectDistance(p, half, r) / soft, 0.0f, 1.0f);
    return (1 - t) * (1 - t);
  });
  return {Sprite::FromImage(image), Border(r + pad)};
}

Sprite Circle(int diameter) {
  float radius = diameter / 2.0f;
  return Sprite::FromImage(Paint("circle", diameter, diameter, [&](Vec2 p) { return Coverage(p.Length() - radius); }));
}

Sprite Ring(int diameter, float thickness) {
  float radius = diameter / 2.0f;
  return Sprite::FromImage(Paint("ring " + KeyOf(thickness), diameter, diameter, [&](Vec2 p) {
    float d = p.Length() - radius;
    return Coverage(d) * (1 - Coverage(d + thickness));
  }));
}

Sprite SoftCircle(int diameter) {
  float radius = diameter / 2.0f;
  return Sprite::FromImage(Paint("soft circle", diameter, diameter, [&](Vec2 p) {
    float t = std::clamp(p.Length() / radius, 0.0f, 1.0f);
    return (1 - t * t) * (1 - t * t);
  }));
}

Sprite VerticalGradient(Color bottom, Color top, int height) {
  auto image = std::make_shared<Image>(1, std::max(2, height));
  for (int y = 0; y < image->Height(); ++y)
    image->SetPixel(0, y, Color32::From(Lerp(bottom, top, y / static_cast<float>(image->Height() - 1))));
  image->filter = FilterMode::Bilinear;
  image->Apply();
  return Sprite::FromImage(image);
}

}  // namespace engine::ShapeSprites
