/*
 * Draws the pad's plate, keys and icons from signed distances. Each picture starts from Blank,
 * takes its shapes through Paint from back to front, is applied once and is kept by Cached under a
 * key that holds the parameters it depends on. Shapes combine by arithmetic: min joins two, and an
 * absolute value turns a filled one into an outline. The returned image is shared, so changing its
 * pixels changes it for every holder.
 */
#include "scenes/ingame/control_pad_art.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "scenes/common/image_cache.h"
#include "scenes/ingame/ingame_palette.h"

namespace pixeltale::art {

namespace {

using engine::Color;
using engine::Vec2;
using Distance = std::function<float(Vec2)>;  // signed, in pixels: negative inside

// Measures to a core shrunk by the radius, then takes the radius off again, which rounds the
// corners. With half 10 x 10 and radius 4, a point 12 right of the centre has d = (6, -6) and
// gives 6 + 0 - 4 = 2, outside; the centre gives 0 - 6 - 4 = -10. The radius must not exceed the
// smaller half.
float Box(Vec2 p, Vec2 centre, Vec2 half, float radius) {
  Vec2 d{std::abs(p.x - centre.x) - half.x + radius, std::abs(p.y - centre.y) - half.y + radius};
  Vec2 outside{std::max(d.x, 0.0f), std::max(d.y, 0.0f)};
  return outside.Length() + std::min(std::max(d.x, d.y), 0.0f) - radius;
}

float Circle(Vec2 p, Vec2 centre, float radius) { return (p - centre).Length() - radius; }

// Distance to the nearest point of a-b less halfWidth, which leaves round ends. a and b must
// differ, or the division is by zero.
float Segment(Vec2 p, Vec2 a, Vec2 b, float halfWidth) {
  Vec2 ab = b - a, ap = p - a;
  float t = std::clamp((ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
  return (ap - ab * t).Length() - halfWidth;
}

// A triangle pointing up with rounded corners: the union of its rounded edges and its inside.
float Triangle(Vec2 p, Vec2 tip, float width, float height, float round) {
  Vec2 left{tip.x - width / 2, tip.y - height}, right{tip.x + width / 2, tip.y - height};
  float edges = std::min({Segment(p, tip, left, round), Segment(p, left, right, round), Segment(p, right, tip, round)});
  // Cross product, positive when q lies left of a to b. Tip, left, right runs counter-clockwise
  // with y up, so a point inside passes all three tests.
  auto side = [](Vec2 a, Vec2 b, Vec2 q) { return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x); };
  bool bInside = side(tip, left, p) >= 0 && side(left, right, p) >= 0 && side(right, tip, p) >= 0;
  // Deep inside, the distance to the edges turns positive again and would leave a hole; the cap at
  // -round fills it. That is no true depth, but Paint already gives full cover at -0.5.
  return bInside ? std::min(edges, -round) : edges;
}

std::shared_ptr<engine::Image> Blank(int side) {
  auto image = std::make_shared<engine::Image>(side, side);
  image->filter = engine::FilterMode::Bilinear;
  return image;
}

// Paints a shape over what is there, anti-aliased over one pixel.
void Paint(engine::Image& image, const Distance& shape, Color color) {
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) {
      // Samples at the pixel's centre: distance 0 gives half cover, -0.5 or less full, 0.5 or more
      // none.
      float coverage = std::clamp(0.5f - shape({x + 0.5f, y + 0.5f}), 0.0f, 1.0f) * color.a;
      if (coverage <= 0) continue;
      Color below = image.GetPixel(x, y).ToColor();
      float alpha = coverage + below.a * (1 - coverage);
      // Colours are weighted by alpha and divided by the total, so an empty pixel adds no tint:
      // half cover of an opaque colour on a blank pixel keeps that colour at alpha 0.5.
      Color mixed = alpha > 0 ? (Color{color.r, color.g, color.b, 1} * coverage +
                                 Color{below.r, below.g, below.b, 1} * (below.a * (1 - coverage))) *
                                    (1 / alpha)
                              : Color{};
      mixed.a = alpha;
      image.SetPixel(x, y, engine::Color32::From(mixed));
    }
}

// Turns a picture drawn pointing up to point `arrow`.
Vec2 Turn(Vec2 p, float side, PadArrow arrow) {
  // Turns the sample point back into the upright picture: for Left the middle of the left edge,
  // (0, side / 2), reads (side / 2, side), the top.
  switch (arrow) {
    case PadArrow::Up: return p;
    case PadArrow::Down: return {p.x, side - p.y};
    case PadArrow::Left: return {p.y, side - p.x};
    case PadArrow::Right: return {side - p.y, p.x};
  }
  return p;
}

constexpr Color kKeyShade = Color::FromHex(0xD9DFEBFF);
constexpr Color kPlate = Color::FromHex(0xFFFFFF8C);
constexpr Color kPlateRim = Color::FromHex(0x3A44661A);

}  // namespace

std::shared_ptr<engine::Image> PadPlate(int side) {
  return Cached(ArtKey("pad plate", side), [side] {
    auto image = Blank(side);
    float s = static_cast<float>(side), c = s / 2, arm = s * 0.2f, r = s * 0.12f;
    auto plus = [=](Vec2 p, float grow) {
      return std::min(Box(p, {c, c}, {arm + grow, c - 2 + grow}, r), Box(p, {c, c}, {c - 2 + grow, arm + grow}, r));
    };
    // The rim goes first and the plate, drawn in by 1.2% of the side, over it. Both are
    // translucent, so the order affects the tint too.
    Paint(*image, [&](Vec2 p) { return plus(p, 0); }, kPlateRim);
    Paint(*image, [&](Vec2 p) { return plus(p, -s * 0.012f); }, kPlate);
    image->Apply();
    return image;
  });
}

std::shared_ptr<engine::Image> PadArrowKey(int side, PadArrow arrow) {
  return Cached(ArtKey("pad arrow key", side, static_cast<int>(arrow)), [side, arrow] {
    auto image = Blank(side);
    // At side 100 the shade spans heights 6 to 89 and the face 11 to 94, so a lip of 5 shows at
    // the bottom.
    float s = static_cast<float>(side), r = s * 0.24f, half = s * 0.44f, lip = s * 0.05f;
    // The face stands on a darker lip, so the key reads as raised.
    Paint(*image, [=](Vec2 p) { return Box(p, {s / 2, s / 2 - lip / 2}, {half, half - lip / 2}, r); }, kKeyShade);
    Paint(*image, [=](Vec2 p) { return Box(p, {s / 2, s / 2 + lip / 2}, {half, half - lip / 2}, r); }, palette::kButton);
    Paint(*image,
          [=](Vec2 p) {
            // Turning only the arrow keeps the lip at the bottom on all four keys.
            return Triangle(Turn(p, s, arrow), {s / 2, s * 0.67f + lip / 2}, s * 0.38f, s * 0.3f, s * 0.045f);
          },
          palette::kButtonIcon);
    image->Apply();
    return image;
  });
}

std::shared_ptr<engine::Image> PadKeyHighlight(int side) {
  return Cached(ArtKey("pad key highlight", side), [side] {
    auto image = Blank(side);
    float s = static_cast<float>(side);
    // Slightly larger than the key (0.46 against 0.44 of the side), and translucent so that the
    // arrow shows through.
    Paint(*image, [=](Vec2 p) { return Box(p, {s / 2, s / 2}, {s * 0.46f, s * 0.46f}, s * 0.26f); },
          palette::kAccent.WithAlpha(0.45f));
    image->Apply();
    return image;
  });
}

std::shared_ptr<engine::Image> RunIcon(int side, Color color) {
  return Cached(ArtKey("run icon", side, color), [side, color] {
    auto image = Blank(side);
    float s = static_cast<float>(side), cell = s * 0.2f, y = s * 0.6f;
    for (int i = 0; i < 3; ++i) {
      // Centres at 0.24, 0.50 and 0.76 of the side leave gaps of 0.06 between the cells.
      Vec2 centre{s * (0.24f + 0.26f * static_cast<float>(i)), y};
      Paint(*image, [=](Vec2 p) { return Box(p, centre, {cell / 2, cell / 2}, s * 0.04f); }, color.WithAlpha(color.a * (i == 2 ? 0.45f : 1)));
    }
    float w = s * 0.035f, ay = s * 0.28f;
    Vec2 from{s * 0.14f, ay}, to{s * 0.86f, ay};
    Paint(*image,
          [=](Vec2 p) {
            return std::min({Segment(p, from, to, w), Segment(p, to, to + Vec2{-s * 0.12f, s * 0.11f}, w),
                             Segment(p, to, to + Vec2{-s * 0.12f, -s * 0.11f}, w)});
          },
          color);
    image->Apply();
    return image;
  });
}

std::shared_ptr<engine::Image> SlidersIcon(int side, Color color) {
  return Cached(ArtKey("sliders icon", side, color), [side, color] {
    auto image = Blank(side);
    float s = static_cast<float>(side), w = s * 0.04f;
    const float knobs[] = {0.65f, 0.35f, 0.55f};
    for (int i = 0; i < 3; ++i) {
      float y = s * (0.25f + 0.25f * static_cast<float>(i));
      Vec2 knob{s * knobs[i], y};
      Paint(*image, [=](Vec2 p) { return Segment(p, {s * 0.18f, y}, {s * 0.82f, y}, w); }, color);
      Paint(*image, [=](Vec2 p) { return Circle(p, knob, s * 0.09f); }, color);
    }
    image->Apply();
    return image;
  });
}

std::shared_ptr<engine::Image> SpeedIcon(int side, int chevrons, Color color) {
  return Cached(ArtKey("speed icon", side, chevrons, color), [side, chevrons, color] {
    auto image = Blank(side);
    float s = static_cast<float>(side), w = s * 0.055f, step = s * 0.2f, h = s * 0.2f;
    // Centres the row: at side 100 three chevrons have their tips at 36, 56 and 76, and a single
    // one at 56.
    float first = s / 2 - step * static_cast<float>(chevrons - 1) / 2 - s * 0.06f;
    for (int i = 0; i < chevrons; ++i) {
      float x = first + step * static_cast<float>(i);
      Vec2 tip{x + s * 0.12f, s / 2};
      Paint(*image,
            [=](Vec2 p) {
              return std::min(Segment(p, tip, {tip.x - h * 0.8f, s / 2 + h}, w), Segment(p, tip, {tip.x - h * 0.8f, s / 2 - h}, w));
            },
            color);
    }
    image->Apply();
    return image;
  });
}

std::shared_ptr<engine::Image> PadIcon(int side, Color color) {
  return Cached(ArtKey("pad icon", side, color), [side, color] {
    auto image = Blank(side);
    float s = static_cast<float>(side), c = s / 2, arm = s * 0.13f, r = s * 0.05f;
    Paint(*image,
          [=](Vec2 p) {
            // Joined before painting, so a translucent colour does not double where the arms
            // cross.
            return std::min(Box(p, {c, c}, {arm, s * 0.4f}, r), Box(p, {c, c}, {s * 0.4f, arm}, r));
          },
          color);
    image->Apply();
    return image;
  });
}

std::shared_ptr<engine::Image> PadSideIcon(int side, bool bRight, Color color) {
  return Cached(ArtKey("pad side icon", side, bRight, color), [side, bRight, color] {
    auto image = Blank(side);
    float s = static_cast<float>(side), w = s * 0.045f;
    Vec2 centre{s / 2, s / 2};
    // The outline follows this box, w to each side: at side 100 it is 9 wide and the phone
    // measures 63 x 89.
    Vec2 half{s * 0.27f, s * 0.4f};
    // The phone's outline, then the pad in the chosen lower corner.
    Paint(*image,
          [=](Vec2 p) { return std::abs(Box(p, centre, half, s * 0.08f)) - w; },
          color);
    // Small and well off the middle, so that the left and the right choice tell apart at a glance.
    float padX = centre.x + (bRight ? 1 : -1) * s * 0.12f, padY = s * 0.29f, arm = s * 0.04f, reach = s * 0.085f;
    // At side 100 the pad's centre is 38 or 62 across, and its arms end 2 short of the outline's
    // inner edge.
    Paint(*image,
          [=](Vec2 p) {
            return std::min(Box(p, {padX, padY}, {arm, reach}, arm * 0.5f), Box(p, {padX, padY}, {reach, arm}, arm * 0.5f));
          },
          color);
    image->Apply();
    return image;
  });
}

}  // namespace pixeltale::art
