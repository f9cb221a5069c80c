/*
 * Draws lettering and icons pixel by pixel into new images. PixelText scales up dot patterns from
 * a glyph table, colours them and adds an outline; SizeBadge blends such a text onto rounded
 * slabs. The badge and most icons describe their outlines as a Shape, which FillShape turns into
 * smooth-edged coverage and BlendOver lays on the pixels already there, so the order of fills
 * decides what ends up on top. Each public function calls Apply after its last pixel. Images and
 * shapes have y upwards, while glyph rows run from the top down.
 */
#include "scenes/ingame/result_board_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace pixeltale::art {

namespace {

using engine::Color;
using engine::Image;

constexpr int kGlyphRows = 7;

struct Glyph {
  char character;
  std::array<const char*, kGlyphRows> rows;  // top row first
};

// A '1' is a lit dot. All seven rows of a glyph must be equally long, because the width is read
// from the first row alone and then used to index the others. Widths differ between glyphs, from
// one dot for '!' to five for the digits.
constexpr Glyph kGlyphs[] = {
    {'0', {"01110", "10001", "10001", "10001", "10001", "10001", "01110"}},
    {'1', {"00100", "01100", "00100", "00100", "00100", "00100", "01110"}},
    {'2', {"01110", "10001", "00001", "00010", "00100", "01000", "11111"}},
    {'3', {"11110", "00001", "00001", "01110", "00001", "00001", "11110"}},
    {'4', {"00010", "00110", "01010", "10010", "11111", "00010", "00010"}},
    {'5', {"11111", "10000", "11110", "00001", "00001", "10001", "01110"}},
    {'6', {"00110", "01000", "10000", "11110", "10001", "10001", "01110"}},
    {'7', {"11111", "00001", "00010", "00100", "01000", "01000", "01000"}},
    {'8', {"01110", "10001", "10001", "01110", "10001", "10001", "01110"}},
    {'9', {"01110", "10001", "10001", "01111", "00001", "00010", "01100"}},
    {'x', {"000", "000", "101", "101", "010", "101", "101"}},
    {'A', {"01110", "10001", "10001", "11111", "10001", "10001", "10001"}},
    {'C', {"01110", "10001", "10000", "10000", "10000", "10001", "01110"}},
    {'D', {"11110", "10001", "10001", "10001", "10001", "10001", "11110"}},
    {'E', {"11111", "10000", "10000", "11110", "10000", "10000", "11111"}},
    {'F', {"11111", "10000", "10000", "11110", "10000", "10000", "10000"}},
    {'I', {"111", "010", "010", "010", "010", "010", "111"}},
    {'L', {"10000", "10000", "10000", "10000", "10000", "10000", "11111"}},
    {'R', {"11110", "10001", "10001", "11110", "10100", "10010", "10001"}},
    {'!', {"1", "1", "1", "1", "1", "0", "1"}},
    {' ', {"00", "00", "00", "00", "00", "00", "00"}},
};

// The match is exact, so 'x' is found but 'X' is not. Null means the table has no such character,
// and PixelText then leaves it out.
const Glyph* FindGlyph(char c) {
  for (const auto& glyph : kGlyphs)
    if (glyph.character == c) return &glyph;
  return nullptr;
}

int GlyphWidth(const Glyph& glyph) { return static_cast<int>(std::char_traits<char>::length(glyph.rows[0])); }

// Straight-alpha "over" of one colour onto a pixel.
void BlendOver(Image& image, int x, int y, Color color) {
  // Callers may pass positions outside the image; they are dropped here, before GetPixel is
  // reached.
  if (x < 0 || y < 0 || x >= image.Width() || y >= image.Height() || color.a <= 0) return;
  Color below = image.GetPixel(x, y).ToColor();
  float a = color.a + below.a * (1 - color.a);
  if (a <= 0) return;
  // Each colour is weighted by its own alpha and the sum divided by the resulting alpha. Over a
  // fully transparent pixel this gives back the top colour unchanged, so smooth edges pick up no
  // dark fringe.
  auto mix = [&](float top, float bottom) { return (top * color.a + bottom * below.a * (1 - color.a)) / a; };
  image.SetPixel(x, y, engine::Color32::From({mix(color.r, below.r), mix(color.g, below.g), mix(color.b, below.b), a}));
}

// A shape in pixel coordinates (y up): `inside` decides one sample exactly; `distance` is its
// signed distance to the edge (negative inside), or any bound no larger in size, so a pixel
// whose centre lies clearly off the edge is decided without sampling.
template <typename Inside, typename Distance>
struct Shape {
  Inside inside;
  Distance distance;
};
template <typename Inside, typename Distance>
Shape(Inside, Distance) -> Shape<Inside, Distance>;

// Past the half diagonal of a pixel, with room for rounding, all of a pixel's samples agree.
constexpr float kClearOfEdge = 0.75f;

// Fills what the shape covers, 4 x 4 samples a pixel for smooth edges; only pixels on the edge
// are sampled, the others are wholly in or out.
template <typename S>
void FillShape(Image& image, Color color, const S& shape) {
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) {
      float distance = shape.distance(x + 0.5f, y + 0.5f);
      if (distance >= kClearOfEdge) continue;
      // Coverage is counted in sixteenths. A pixel well inside keeps the full 16, and one on the
      // edge counts its samples afresh: 4 hits give a quarter of the colour's alpha.
      int covered = 16;
      if (distance > -kClearOfEdge) {
        covered = 0;
        for (int sy = 0; sy < 4; ++sy)
          for (int sx = 0; sx < 4; ++sx) covered += shape.inside(x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4);
      }
      if (covered) BlendOver(image, x, y, color.WithAlpha(color.a * covered / 16.0f));
    }
}

// The box is treated as a core rectangle grown by the radius, with hx and hy as the core's half
// sizes. The radius must not exceed half the shorter side, or these turn negative. With height 22
// and radius 11, hy is 0 and the ends become half circles.
auto RoundedBox(float left, float bottom, float width, float height, float radius) {
  const float cx = left + width / 2, cy = bottom + height / 2, hx = width / 2 - radius, hy = height / 2 - radius;
  return Shape{[=](float x, float y) {
                 float qx = std::max(std::abs(x - cx) - hx, 0.0f);
                 float qy = std::max(std::abs(y - cy) - hy, 0.0f);
                 return qx * qx + qy * qy <= radius * radius;
               },
               [=](float x, float y) {
                 // Outside the core the hypot term measures the way to it, and inside the min term
                 // gives a negative depth. For a box 336 wide with radius 34, hx is 134; a point
                 // level with the centre and 168 to its side has qx 34, so the distance is 34 - 34
                 // = 0, right on the edge.
                 float qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
                 return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
               }};
}

// Clamping t keeps the nearest point between the two ends, which gives strokes built on this
// distance round caps. The ends must differ, since the squared length is the divisor.
float SegmentDistance(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b) {
  engine::Vec2 ab = b - a, ap = p - a;
  float t = std::clamp((ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
  return (ap - ab * t).Length();
}

std::shared_ptr<Image> NewImage(int width, int height) {
  auto image = std::make_shared<Image>(width, height);
  image->filter = engine::FilterMode::Bilinear;
  return image;
}

// Scales the three colour channels and leaves alpha alone: 0.28 keeps 72 percent of each.
Color Darker(Color c, float by) { return {c.r * (1 - by), c.g * (1 - by), c.b * (1 - by), c.a}; }

}  // namespace

// Works in three stages: the text becomes a grid of dots, the grid becomes pixel masks for letters
// and outline, and the masks are then coloured. Characters without a glyph take up no room.
std::shared_ptr<Image> PixelText(const std::string& text, int dot, Color top, Color bottom, Color outlineColor,
                                 int outline) {
  std::vector<const Glyph*> glyphs;
  int dotsWide = 0;
  for (char c : text)
    if (const Glyph* glyph = FindGlyph(c)) {
      // One empty dot column separates neighbouring glyphs, with none before the first. "10x10"
      // takes 5 + 5 + 3 + 5 + 5 dots plus 4 gaps, 27 in all.
      dotsWide += (glyphs.empty() ? 0 : 1) + GlyphWidth(*glyph);
      glyphs.push_back(glyph);
    }
  // The height holds three outlines: one above the letters, one below, and one more for the shadow
  // dropped beneath. With 27 dots, a dot of 8 and an outline of 3, the image is 222 by 65 pixels.
  const int width = dotsWide * dot + 2 * outline, height = kGlyphRows * dot + 3 * outline;
  // The letters' dots, row 0 at the top.
  std::vector<bool> dots(static_cast<size_t>(std::max(dotsWide, 1)) * kGlyphRows, false);
  int column = 0;
  for (const Glyph* glyph : glyphs) {
    for (int r = 0; r < kGlyphRows; ++r)
      for (int c = 0; c < GlyphWidth(*glyph); ++c)
        if (glyph->rows[r][c] == '1') dots[r * dotsWide + column + c] = true;
    column += GlyphWidth(*glyph) + 1;
  }
  // Which pixels the letters cover and which lie within `outline` of them (a square reach),
  // rows counted from the image's top; the reach spreads along rows, then along columns.
  std::vector<uint8_t> letter(static_cast<size_t>(width) * height, 0);
  for (int py = outline; py < outline + kGlyphRows * dot; ++py)
    for (int px = outline; px < outline + dotsWide * dot; ++px)
      letter[py * width + px] = dots[((py - outline) / dot) * dotsWide + (px - outline) / dot];
  // One pass along lines of `length` pixels that lie `step` apart in the buffer: step 1 walks
  // rows, step `width` walks columns. It writes to a second buffer, as pixels marked in place
  // would spread again, and clamps to the line's ends so that a row can't run over into the next.
  auto spread = [&](const std::vector<uint8_t>& from, int step, int count, int length) {
    std::vector<uint8_t> to(from.size(), 0);
    for (int line = 0; line < count; ++line) {
      const int start = step == 1 ? line * width : line;
      for (int i = 0; i < length; ++i) {
        if (!from[start + i * step]) continue;
        for (int j = std::max(0, i - outline); j <= std::min(length - 1, i + outline); ++j) to[start + j * step] = 1;
      }
    }
    return to;
  };
  const std::vector<uint8_t> rim = spread(spread(letter, 1, height, width), width, width, height);
  auto isLetter = [&](int px, int py) { return letter[py * width + px] != 0; };
  // The shadow test below asks for a row `outline` higher, which is negative for the topmost rows.
  auto isRim = [&](int px, int py) { return py >= 0 && rim[py * width + px] != 0; };
  auto image = std::make_shared<Image>(width, height);
  image->filter = engine::FilterMode::Point;
  for (int py = 0; py < height; ++py)
    for (int px = 0; px < width; ++px) {
      // The masks count rows from the top, the image from the bottom.
      int y = height - 1 - py;
      // The order of the tests matters: the outline mask also contains the letters themselves, and
      // the shadow mask overlaps both.
      if (isLetter(px, py)) {
        // The integer division gives every row of dots one flat colour: row 0 gets `top`, row 3
        // the midpoint and row 6 `bottom`.
        float t = static_cast<float>((py - outline) / dot) / (kGlyphRows - 1);
        image->SetPixel(px, y, engine::Color32::From(engine::Lerp(top, bottom, t)));
      } else if (isRim(px, py)) {
        image->SetPixel(px, y, engine::Color32::From(outlineColor));
      } else if (isRim(px, py - outline)) {
        image->SetPixel(px, y, engine::Color32::From(Darker(outlineColor, 0.3f).WithAlpha(outlineColor.a * 0.45f)));
      }
    }
  image->Apply();
  return image;
}

std::shared_ptr<Image> SizeBadge(const std::string& caption, Color base) {
  constexpr int kWidth = 340, kHeight = 120, kDepth = 12;
  auto image = NewImage(kWidth, kHeight);
  // Both slabs are 104 high, and the face sits 12 pixels higher, so a darker lip of that depth
  // stays visible below it. The lip has to be filled first.
  FillShape(*image, Darker(base, 0.28f), RoundedBox(2, 2, kWidth - 4, kHeight - 4 - kDepth, 34));
  FillShape(*image, base, RoundedBox(2, 2 + kDepth, kWidth - 4, kHeight - 4 - kDepth, 34));
  FillShape(*image, Color::White().WithAlpha(0.22f), RoundedBox(20, kHeight - 38, kWidth - 40, 22, 11));
  auto text = PixelText(caption, 8, Color::White(), Color::FromHex(0xE4EEFFFF), Darker(base, 0.42f), 3);
  // Centres the text on the face rather than on the whole image, then lifts it by 2 pixels. A text
  // 65 high starts at 12 + 21 + 2 = 35. A caption wider than the badge loses its ends in
  // BlendOver.
  int left = (kWidth - text->Width()) / 2, bottom = kDepth + (kHeight - kDepth - text->Height()) / 2 + 2;
  for (int y = 0; y < text->Height(); ++y)
    for (int x = 0; x < text->Width(); ++x) BlendOver(*image, left + x, bottom + y, text->GetPixel(x, y).ToColor());
  image->Apply();
  return image;
}

std::shared_ptr<Image> Sparkle(int side) {
  auto image = NewImage(side, side);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      float u = (x + 0.5f) / side * 2 - 1, v = (y + 0.5f) / side * 2 - 1;
      float au = std::abs(u), av = std::abs(v);
      // Each arm falls off steeply across its width and evenly to nothing at the image's border.
      // Halfway up the vertical arm this is about 0.5, which with the gain of 1.4 and the glow
      // makes an alpha near 0.79; at the centre the sum exceeds 1 and is clamped.
      float arms = std::exp(-au * 14) * std::max(0.0f, 1 - av) + std::exp(-av * 14) * std::max(0.0f, 1 - au);
      float glow = std::exp(-(u * u + v * v) * 9) * 0.8f;
      float alpha = std::clamp(arms * 1.4f + glow, 0.0f, 1.0f);
      image->SetPixel(x, y, engine::Color32::From(Color::White().WithAlpha(alpha)));
    }
  image->Apply();
  return image;
}

std::shared_ptr<Image> GridIcon(int side) {
  auto image = NewImage(side, side);
  // Three cells and four equal gaps fill the side exactly: at 100 pixels, cells of 27 and gaps of
  // 4.75 put the columns at 4.75, 36.5 and 68.25.
  float cell = side * 0.27f, gap = (side - 3 * cell) / 4;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      FillShape(*image, Color::White(), RoundedBox(gap + c * (cell + gap), gap + r * (cell + gap), cell, cell, cell * 0.28f));
  image->Apply();
  return image;
}

std::shared_ptr<Image> NextIcon(int side) {
  auto image = NewImage(side, side);
  float s = static_cast<float>(side), stroke = s * 0.14f;
  engine::Vec2 tail{s * 0.2f, s * 0.5f}, tip{s * 0.78f, s * 0.5f}, upper{s * 0.52f, s * 0.78f}, lower{s * 0.52f, s * 0.22f};
  // The shaft and both barbs form one shape through their smallest distance, so they are filled in
  // a single pass and their smooth edges aren't blended twice where they meet at the tip.
  auto strokes = [=](float x, float y) {
    engine::Vec2 p{x, y};
    return std::min({SegmentDistance(p, tail, tip), SegmentDistance(p, upper, tip), SegmentDistance(p, lower, tip)});
  };
  FillShape(*image, Color::White(),
            Shape{[=](float x, float y) { return strokes(x, y) <= stroke / 2; },
                  [=](float x, float y) { return strokes(x, y) - stroke / 2; }});
  image->Apply();
  return image;
}

std::shared_ptr<Image> RetryIcon(int side) {
  auto image = NewImage(side, side);
  const float s = static_cast<float>(side), radius = s * 0.3f, stroke = s * 0.13f;
  const engine::Vec2 centre{s * 0.5f, s * 0.48f};
  // The arc runs anticlockwise from 60 degrees round to 350; the head sits at its start,
  // pointing back along the way round.
  constexpr float kFrom = 60, kTo = 350;
  auto direction = [](float degrees) {
    const float rad = degrees * std::numbers::pi_v<float> / 180;
    return engine::Vec2{std::cos(rad), std::sin(rad)};
  };
  auto onArcSpan = [=](engine::Vec2 p) {
    float angle = std::atan2(p.y, p.x) * 180 / std::numbers::pi_v<float>;
    // atan2 gives -180 to 180 degrees, and the span is stated in 0 to 360: -30 becomes 330 and
    // lies on the arc, -5 becomes 355 and falls in the gap.
    if (angle < 0) angle += 360;
    return angle >= kFrom && angle <= kTo;
  };
  // The span's edges are the two rays from the centre at its ends, reaching past the image.
  const engine::Vec2 fromRay = direction(kFrom) * (2 * s), toRay = direction(kTo) * (2 * s);
  FillShape(*image, Color::White(),
            Shape{[=](float x, float y) {
                    engine::Vec2 p = engine::Vec2{x, y} - centre;
                    return onArcSpan(p) && std::abs(p.Length() - radius) <= stroke / 2;
                  },
                  [=](float x, float y) {
                    engine::Vec2 p = engine::Vec2{x, y} - centre;
                    float ring = std::abs(p.Length() - radius) - stroke / 2;
                    float spanEdge = std::min(SegmentDistance(p, {}, fromRay), SegmentDistance(p, {}, toRay));
                    // The arc is the overlap of a ring and a sector, and the larger of the two
                    // signed distances serves as the bound for an overlap. The sector's distance
                    // is negative within the span.
                    return std::max(ring, onArcSpan(p) ? -spanEdge : spanEdge);
                  }});
  const engine::Vec2 outward = direction(kFrom), onArc = centre + outward * radius;
  // The outward direction turned a quarter clockwise, against the arc's run. The head's base a to
  // b straddles the stroke along the 60 degree ray, three strokes long, and c is the point 1.9
  // strokes ahead.
  const engine::Vec2 backward{outward.y, -outward.x};
  engine::Vec2 a = onArc + outward * (stroke * 1.5f), b = onArc - outward * (stroke * 1.5f),
               c = onArc + backward * (stroke * 1.9f);
  // The sign tells on which side of the line the point lies. Inside the triangle all three signs
  // agree, and accepting either sign makes the test independent of the order of the corners.
  auto edge = [](engine::Vec2 p, engine::Vec2 from, engine::Vec2 to) {
    return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x);
  };
  auto inHead = [=](float x, float y) {
    engine::Vec2 p{x, y};
    float e0 = edge(p, a, b), e1 = edge(p, b, c), e2 = edge(p, c, a);
    return (e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0);
  };
  FillShape(*image, Color::White(), Shape{inHead, [=](float x, float y) {
                                            engine::Vec2 p{x, y};
                                            float rim = std::min({SegmentDistance(p, a, b), SegmentDistance(p, b, c),
                                                                  SegmentDistance(p, c, a)});
                                            return inHead(x, y) ? -rim : rim;
                                          }});
  image->Apply();
  return image;
}

}  // namespace pixeltale::art
