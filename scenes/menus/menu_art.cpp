/*
 * Draws the menu icons from geometry instead of loading them. Small builders return a Shape, a
 * test of whether a point is inside; Any joins shapes and Without cuts one from another. Icon
 * paints the result white on transparent, while the two pictures with colours of their own call
 * Paint directly. Each public function wraps its drawing in Cached under a key made of its name
 * and all its arguments; an argument missing from the key would let two variants share one
 * picture. Shapes capture by value, since they outlive the builder that made them.
 */
#include "scenes/menus/menu_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <numbers>

#include "scenes/common/image_cache.h"

namespace pixeltale::menu_art {

namespace {

using art::ArtKey;
using art::Cached;
using engine::Vec2;
// Whether a point of the unit square (y up) lies inside the shape.
using Shape = std::function<bool(Vec2)>;

constexpr int kSamples = 4;  // per pixel and axis

// Takes the average of kSamples by kSamples points in each pixel, which smooths the edges of
// shapes that only answer yes or no.
std::shared_ptr<engine::Image> Paint(int width, int height, const std::function<engine::Color(Vec2)>& colorAt) {
  auto image = std::make_shared<engine::Image>(width, height);
  image->filter = engine::FilterMode::Bilinear;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      engine::Color sum{0, 0, 0, 0};
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          // Both axes are divided by the height, so y runs from 0 to 1 and x from 0 to width /
          // height: units stay square in a picture that is not.
          Vec2 p{(x + (sx + 0.5f) / kSamples) / height, (y + (sy + 0.5f) / kSamples) / height};
          engine::Color c = colorAt(p);
          sum = sum + engine::Color{c.r * c.a, c.g * c.a, c.b * c.a, c.a};
        }
      float n = kSamples * kSamples;
      float a = sum.a / n;
      // The colours were summed weighted by alpha, so dividing by the alpha sum gives back the
      // colour of the covered part. With 4 of 16 samples white, the result is 4 / 4 = full white
      // at alpha 0.25, not a grey edge. Empty pixels are transparent white, so that bilinear
      // filtering draws no dark fringe into the icon.
      engine::Color out = a > 0 ? engine::Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, a} : engine::Color{1, 1, 1, 0};
      image->SetPixel(x, y, engine::Color32::From(out));
    }
  image->Apply();
  return image;
}

std::shared_ptr<engine::Image> Icon(int side, const Shape& inside) {
  return Paint(side, side, [&inside](Vec2 p) { return inside(p) ? engine::Color::White() : engine::Color{1, 1, 1, 0}; });
}

float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

Shape Disc(Vec2 centre, float radius) {
  return [=](Vec2 p) { return Distance(p, centre) <= radius; };
}

// A ring between `from` and `to` degrees (counter-clockwise from the right), whole when equal.
Shape Arc(Vec2 centre, float radius, float width, float from = 0, float to = 360) {
  // `radius` is the middle of the band, which reaches width / 2 to either side.
  return [=](Vec2 p) {
    float d = Distance(p, centre);
    if (std::abs(d - radius) > width / 2) return false;
    float angle = std::atan2(p.y - centre.y, p.x - centre.x) * 180 / std::numbers::pi_v<float>;
    if (angle < 0) angle += 360;
    // A span of 360 or more is the whole ring. When `from` is greater than `to`, the arc passes
    // through 0: 300 to 60 accepts angles from 300 up and from 60 down, a 120 degree arc facing
    // right.
    return to - from >= 360 || (from <= to ? angle >= from && angle <= to : angle >= from || angle <= to);
  };
}

// A stroke with round caps.
Shape Line(Vec2 a, Vec2 b, float width) {
  return [=](Vec2 p) {
    Vec2 ab = b - a, ap = p - a;
    // Finds the nearest point of the segment; clamping t to its ends is what makes the caps round.
    // The ends must differ, as the squared length is the divisor.
    float t = std::clamp((ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
    return (ap - ab * t).Length() <= width / 2;
  };
}

// Measures how far the point lies beyond the box shrunk by `radius`. In a unit box with radius
// 0.25, the point (0.05, 0.05) gives dx = dy = 0.2, and 0.08 exceeds 0.0625, so the corner is cut.
// With radius 0 both must be 0, a plain rectangle. A radius of half the height makes a pill.
Shape Box(Vec2 min, Vec2 max, float radius = 0) {
  return [=](Vec2 p) {
    float dx = std::max({min.x + radius - p.x, 0.0f, p.x - (max.x - radius)});
    float dy = std::max({min.y + radius - p.y, 0.0f, p.y - (max.y - radius)});
    return dx * dx + dy * dy <= radius * radius;
  };
}

// A convex polygon with its corners counter-clockwise.
Shape Polygon(std::initializer_list<Vec2> corners) {
  // Copied because the initializer list's array does not live as long as the returned shape.
  std::vector<Vec2> points(corners);
  return [points](Vec2 p) {
    for (size_t i = 0; i < points.size(); ++i) {
      Vec2 a = points[i], b = points[(i + 1) % points.size()];
      // A negative cross product puts the point to the right of this edge, hence outside. Corners
      // listed clockwise would turn the test round and leave the polygon empty.
      if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < 0) return false;
    }
    return true;
  };
}

Shape Any(std::initializer_list<Shape> shapes) {
  std::vector<Shape> list(shapes);
  return [list](Vec2 p) { return std::any_of(list.begin(), list.end(), [p](const Shape& s) { return s(p); }); };
}

Shape Without(Shape shape, Shape cut) {
  return [=](Vec2 p) { return shape(p) && !cut(p); };
}

Shape SpeakerBody() {
  return Any({Box({0.14f, 0.38f}, {0.34f, 0.62f}, 0.03f), Polygon({{0.28f, 0.38f}, {0.52f, 0.18f}, {0.52f, 0.82f}, {0.28f, 0.62f}})});
}

Shape PersonShape() {
  // The shoulders are the part of a low disc above 0.12; they reach up to 0.42, and the head
  // starts at 0.49, so a gap stays between them.
  return Any({Disc({0.5f, 0.66f}, 0.17f),
              Without(Disc({0.5f, 0.06f}, 0.36f), Box({0, -1}, {1, 0.12f}))});
}

Shape VideoScreen() { return Box({0.1f, 0.22f}, {0.9f, 0.78f}, 0.1f); }

}  // namespace

std::shared_ptr<engine::Image> Speaker(int side, bool bOn) {
  return Cached(ArtKey("speaker", side, bOn), [=] {
    if (bOn)
      return Icon(side, Any({SpeakerBody(), Arc({0.5f, 0.5f}, 0.16f, 0.07f, 300, 60), Arc({0.5f, 0.5f}, 0.3f, 0.07f, 305, 55)}));
    return Icon(side, Any({SpeakerBody(), Line({0.62f, 0.38f}, {0.84f, 0.62f}, 0.07f), Line({0.62f, 0.62f}, {0.84f, 0.38f}, 0.07f)}));
  });
}

std::shared_ptr<engine::Image> MusicNote(int side, bool bOn) {
  return Cached(ArtKey("music note", side, bOn), [=] {
    Shape notes = Any({Disc({0.3f, 0.28f}, 0.11f), Disc({0.7f, 0.34f}, 0.11f), Box({0.35f, 0.28f}, {0.42f, 0.8f}),
                       Box({0.75f, 0.34f}, {0.82f, 0.86f}), Polygon({{0.35f, 0.72f}, {0.82f, 0.78f}, {0.82f, 0.9f}, {0.35f, 0.84f}})});
    if (bOn) return Icon(side, notes);
    Shape slash = Line({0.14f, 0.14f}, {0.86f, 0.86f}, 0.07f);
    // The notes are cut along a stroke of 0.17 and the slash is 0.07 wide, which leaves 0.05 clear
    // on either side. Without that gap, white on white would merge.
    return Icon(side, Any({Without(notes, Line({0.14f, 0.14f}, {0.86f, 0.86f}, 0.17f)), slash}));
  });
}

std::shared_ptr<engine::Image> Globe(int side) {
  return Cached(ArtKey("globe", side), [=] {
    Vec2 c{0.5f, 0.5f};
    float r = 0.36f, w = 0.06f;
    Shape outline = Arc(c, r, w);
    Shape meridian = [=](Vec2 p) {
      // An ellipse 0.16 wide and r high from its centre, where d is 1 on the curve. Scaling by
      // 0.16 gives the stroke its true width only at the sides; towards the poles it grows
      // thicker, and the second test keeps it inside the globe.
      float u = (p.x - c.x) / 0.16f, v = (p.y - c.y) / r;
      float d = std::sqrt(u * u + v * v);
      return std::abs(d - 1) * 0.16f <= w / 2 && Distance(p, c) <= r;
    };
    Shape middle = Box({0.47f, 0.14f}, {0.53f, 0.86f});
    auto latitude = [=](float y) {
      return Shape([=](Vec2 p) { return std::abs(p.y - y) <= w / 2 && Distance(p, c) <= r; });
    };
    return Icon(side, Any({outline, meridian, middle, latitude(0.5f), latitude(0.68f), latitude(0.32f)}));
  });
}

std::shared_ptr<engine::Image> Person(int side) {
  return Cached(ArtKey("person", side), [=] { return Icon(side, PersonShape()); });
}

std::shared_ptr<engine::Image> PersonWaiting(int side) {
  return Cached(ArtKey("person waiting", side), [=] {
    // The hole has radius 0.2 and the ring ends at 0.12 + 0.03 = 0.15, so a gap of 0.05 separates
    // it from the person.
    return Icon(side, Any({Without(PersonShape(), Disc({0.76f, 0.26f}, 0.2f)), Arc({0.76f, 0.26f}, 0.12f, 0.06f, 90, 360)}));
  });
}

std::shared_ptr<engine::Image> Trophy(int side) {
  return Cached(ArtKey("trophy", side), [=] {
    Shape cup = Without(Disc({0.5f, 0.62f}, 0.26f), Box({0, 0.64f}, {1, 1}));
    Shape rim = Box({0.24f, 0.62f}, {0.76f, 0.84f}, 0.02f);
    // The right handle runs from 270 to 90 through 0, and so bulges outwards like the left one.
    Shape handles = Any({Arc({0.24f, 0.64f}, 0.11f, 0.06f, 90, 270), Arc({0.76f, 0.64f}, 0.11f, 0.06f, 270, 90)});
    Shape stem = Box({0.45f, 0.24f}, {0.55f, 0.4f});
    Shape base = Box({0.3f, 0.12f}, {0.7f, 0.24f}, 0.03f);
    return Icon(side, Any({cup, rim, handles, stem, base}));
  });
}

std::shared_ptr<engine::Image> QuestionMark(int side) {
  return Cached(ArtKey("question mark", side), [=] {
    // The hook sweeps 240 degrees, from 320 through 0 to 200, open at the lower left. Its end at
    // 320 degrees lies near (0.63, 0.51), where the first stroke takes over.
    return Icon(side, Any({Arc({0.5f, 0.62f}, 0.17f, 0.09f, 320, 200), Line({0.62f, 0.51f}, {0.5f, 0.42f}, 0.09f),
                           Line({0.5f, 0.42f}, {0.5f, 0.36f}, 0.09f), Disc({0.5f, 0.18f}, 0.06f)}));
  });
}

std::shared_ptr<engine::Image> Document(int side) {
  return Cached(ArtKey("document", side), [=] {
    Shape page = Without(Box({0.22f, 0.1f}, {0.78f, 0.9f}, 0.05f), Polygon({{0.62f, 0.95f}, {0.85f, 0.72f}, {0.85f, 0.95f}}));
    auto row = [](float y, float right) { return Box({0.32f, y - 0.03f}, {right, y + 0.03f}, 0.03f); };
    Shape lines = Any({row(0.62f, 0.68f), row(0.47f, 0.68f), row(0.32f, 0.56f)});
    Shape corner = Polygon({{0.6f, 0.9f}, {0.6f, 0.74f}, {0.76f, 0.74f}});
    // An icon has a single colour, so the rows of text are holes that let the background show
    // through.
    return Icon(side, Without(page, Any({lines, Without(Box({0.6f, 0.74f}, {0.78f, 0.9f}), corner)})));
  });
}

std::shared_ptr<engine::Image> ResetArrow(int side) {
  return Cached(ArtKey("reset arrow", side), [=] {
    Vec2 c{0.5f, 0.48f};
    // The ring is open between 70 and 130 degrees, and the arrow head covers its end at 70, near
    // (0.60, 0.74).
    return Icon(side, Any({Arc(c, 0.28f, 0.09f, 130, 70), Polygon({{0.56f, 0.9f}, {0.58f, 0.6f}, {0.8f, 0.8f}})}));
  });
}

std::shared_ptr<engine::Image> CheckMark(int side) {
  return Cached(ArtKey("check mark", side), [=] {
    return Icon(side, Any({Line({0.22f, 0.5f}, {0.42f, 0.3f}, 0.11f), Line({0.42f, 0.3f}, {0.78f, 0.7f}, 0.11f)}));
  });
}


std::shared_ptr<engine::Image> TickedBox(int side, engine::Color color) {
  return Cached(ArtKey("ticked box", side, color), [=] {
    Shape box = Box({0, 0}, {1, 1}, 0.25f);
    Shape tick = Any({Line({0.24f, 0.5f}, {0.43f, 0.31f}, 0.12f), Line({0.43f, 0.31f}, {0.77f, 0.69f}, 0.12f)});
    // The tick is tested only inside the box, and `color` goes straight into the picture, so this
    // one is not meant to be tinted.
    return Paint(side, side, [=](Vec2 p) {
      if (!box(p)) return engine::Color{1, 1, 1, 0};
      return tick(p) ? engine::Color::White() : color;
    });
  });
}

std::shared_ptr<engine::Image> Switch(int height, bool bOn, engine::Color onColor) {
  return Cached(ArtKey("switch", height, bOn, onColor), [=] {
    const float width = 1.75f;  // in heights
    const engine::Color track = bOn ? onColor : engine::Color::FromHex(0xCDD3E0FF);
    const float r = 0.5f;
    Vec2 knob{bOn ? width - r : r, 0.5f};
    // The pixel width is truncated: a height of 64 gives 112, a height of 50 gives 87. Heights
    // divisible by 4 keep the exact ratio.
    return Paint(static_cast<int>(height * width), height, [=](Vec2 p) {
      // The order of the tests is the drawing order: knob, outside, shadow, track. The knob leaves
      // a rim of 0.1, and its shadow, 0.03 larger and 0.03 lower, shows 0.06 below it and nothing
      // above.
      if (Distance(p, knob) <= 0.4f) return engine::Color::White();
      if (!Box({0, 0}, {width, 1}, r)(p)) return engine::Color{1, 1, 1, 0};
      // A soft shadow under the knob.
      return Distance(p, knob + Vec2{0, -0.03f}) <= 0.43f ? engine::Lerp(track, engine::Color::Black(), 0.12f).WithAlpha(1)
                                                          : track;
    });
  });
}

std::shared_ptr<engine::Image> LightBulb(int side) {
  return Cached(ArtKey("light bulb", side), [=] {
    Shape glass = Any({Disc({0.5f, 0.6f}, 0.25f), Polygon({{0.36f, 0.36f}, {0.64f, 0.36f}, {0.7f, 0.5f}, {0.3f, 0.5f}})});
    Shape shine = Arc({0.5f, 0.6f}, 0.15f, 0.05f, 100, 160);
    // Three pills with gaps of 0.02 between them, which is about one pixel at a side of 50.
    Shape screw = Any({Box({0.37f, 0.25f}, {0.63f, 0.31f}, 0.03f), Box({0.39f, 0.17f}, {0.61f, 0.23f}, 0.03f),
                       Box({0.44f, 0.1f}, {0.56f, 0.15f}, 0.025f)});
    return Icon(side, Any({Without(glass, shine), screw}));
  });
}

std::shared_ptr<engine::Image> VideoPlay(int side) {
  return Cached(ArtKey("video play", side), [=] {
    // Shares its screen with VideoWaiting, so the outline stays in place when one icon replaces
    // the other.
    return Icon(side, Without(VideoScreen(), Polygon({{0.42f, 0.34f}, {0.66f, 0.5f}, {0.42f, 0.66f}})));
  });
}

std::shared_ptr<engine::Image> VideoWaiting(int side) {
  return Cached(ArtKey("video waiting", side), [=] {
    return Icon(side, Without(VideoScreen(), Arc({0.5f, 0.5f}, 0.14f, 0.06f, 90, 360)));
  });
}

}  // namespace pixeltale::menu_art
