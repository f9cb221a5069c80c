#include "scenes/ingame/magnifier_art.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "scenes/common/image_cache.h"
#include "scenes/ingame/ingame_palette.h"

namespace pixeltale::art {

namespace {

using engine::Color;
using engine::Vec2;

constexpr Color kRimDark = Color::FromHex(0x262D4AFF);
constexpr Color kRimLight = Color::FromHex(0x7F8DBBFF);
constexpr Color kGripDark = Color::FromHex(0xC9562FFF);
constexpr Color kGripLight = Color::FromHex(0xFFB48FFF);
constexpr Color kShadow = Color::FromHex(0x1B2140FF);

// Shares of the glass image's half side.
constexpr float kOuterShare = 0.9f;
constexpr float kInnerShare = 0.78f;
constexpr float kShadowReach = 0.07f;
constexpr Vec2 kShadowOffset{0.035f, -0.045f};
// The handle, in shares of the outer radius: its length beyond the rim, the collar's length,
// their half widths and how far the collar tucks under the rim.
constexpr float kHandleLength = 1.15f;
constexpr float kCollarLength = 0.26f;
constexpr float kCollarHalfWidth = 0.1f;
constexpr float kGripHalfWidth = 0.14f;
constexpr float kTuck = 0.02f;

float Smooth(float edge0, float edge1, float x) {
  float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// `top` over `under`, both in straight alpha.
Color Over(Color top, Color under) {
  float a = top.a + under.a * (1 - top.a);
  if (a <= 0) return Color::Clear();
  auto mix = [&](float t, float u) { return (t * top.a + u * under.a * (1 - top.a)) / a; };
  return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), a};
}

// Diffuse and specular light of a tube seen across its width: `across` runs -1..1 from one edge
// to the other, `normalDir` is the outward direction in the picture's plane at that point.
float TubeLight(float across, Vec2 normalDir, float& specular) {
  float nz = std::sqrt(std::max(0.0f, 1 - across * across));
  float nx = normalDir.x * across, ny = normalDir.y * across;
  constexpr float lx = -0.48f, ly = 0.6f, lz = 0.64f;
  float diffuse = std::max(0.0f, nx * lx + ny * ly + nz * lz);
  // Half vector of the light and a viewer straight above.
  float hx = lx, hy = ly, hz = lz + 1, hl = std::sqrt(hx * hx + hy * hy + hz * hz);
  specular = std::pow(std::max(0.0f, (nx * hx + ny * hy + nz * hz) / hl), 40.0f);
  return diffuse;
}

Color Shade(Color dark, Color light, float diffuse, float specular) {
  Color base = Lerp(dark, light, std::clamp(0.15f + 0.85f * diffuse, 0.0f, 1.0f));
  return Lerp(base, Color::White(), std::min(1.0f, specular * 0.85f));
}

float SegmentParameter(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a, ap = p - a;
  return std::clamp((ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
}

std::shared_ptr<engine::Image> GlassImage(int side, float inner, float outer) {
  auto image = std::make_shared<engine::Image>(side, side);
  image->filter = engine::FilterMode::Bilinear;
  const float half = side / 2.0f;
  const Vec2 centre{half, half};
  const float rim = outer - inner;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      Vec2 p{x + 0.5f, y + 0.5f};
      Vec2 d = p - centre;
      float r = d.Length();
      Vec2 dir = r > 0 ? d / r : Vec2{1, 0};
      // The shadow falls below right of the rim, on the board beneath.
      float shadowR = (d - kShadowOffset * half).Length();
      float shadowA = (1 - Smooth(outer - rim * 0.5f, outer + kShadowReach * half, shadowR)) *
                      Smooth(inner - rim, inner + rim * 0.5f, shadowR) * 0.32f;
      Color pixel = kShadow.WithAlpha(shadowA);

      // The lens: almost clear, brighter towards its rim as thick glass is, with a crescent of
      // light on its upper left and a small glint.
      if (r < inner + 1) {
        float edge = r / inner;
        float tint = 0.05f + 0.22f * std::pow(edge, 6.0f);
        Color glass = Color::FromHex(0xEAF4FFFF).WithAlpha(tint);
        Vec2 offset = d - Vec2{0.16f, -0.16f} * inner;
        float crescent = Smooth(0.9f * inner, 1.0f * inner, offset.Length()) * (1 - Smooth(0.86f, 0.97f, edge));
        float upperLeft = Smooth(-0.1f, 0.5f, (-dir.x + dir.y) * 0.7071f);
        glass = Over(Color::White().WithAlpha(0.5f * crescent * upperLeft), glass);
        float glint = 1 - Smooth(0.03f * inner, 0.085f * inner, (d - Vec2{-0.38f, 0.5f} * inner).Length());
        glass = Over(Color::White().WithAlpha(0.85f * glint), glass);
        glass.a *= std::clamp(inner + 0.5f - r, 0.0f, 1.0f);
        pixel = Over(glass, pixel);
      }
      // The rim: a tube lit from the upper left, a fine light line on its inner edge.
      float coverage = std::clamp(r - inner + 0.5f, 0.0f, 1.0f) * std::clamp(outer + 0.5f - r, 0.0f, 1.0f);
      if (coverage > 0) {
        float across = std::clamp((r - inner) / rim * 2 - 1, -1.0f, 1.0f);
        float specular = 0;
        float diffuse = TubeLight(across, dir, specular);
        Color metal = Shade(kRimDark, kRimLight, diffuse, specular);
        float innerLine = 1 - Smooth(0.0f, 2.5f, r - inner);
        metal = Lerp(metal, Color::FromHex(0xDDE6FFFF), innerLine * 0.7f);
        pixel = Over(metal.WithAlpha(coverage), pixel);
      }
      image->SetPixel(x, y, engine::Color32::From(pixel));
    }
  image->Apply();
  return image;
}

// The handle leaves the rim at the lower right, 45 degrees down.
std::shared_ptr<engine::Image> HandleImage(int side, Vec2 from, Vec2 to, float outer) {
  auto image = std::make_shared<engine::Image>(side, side);
  image->filter = engine::FilterMode::Bilinear;
  const Vec2 axis = (to - from) / (to - from).Length();
  const Vec2 normal{-axis.y, axis.x};
  const float length = (to - from).Length();
  const float collarEnd = (kCollarLength + kTuck) * outer / length;
  const float collarHalf = kCollarHalfWidth * outer, gripHalf = kGripHalfWidth * outer;
  const Vec2 shadowShift = kShadowOffset * outer;
  auto capsule = [&](Vec2 p, float& t, float& across, bool& bCollar) {
    t = SegmentParameter(p, from, to);
    bCollar = t < collarEnd;
    // The grip swells a little towards its end, then rounds off.
    float halfWidth = bCollar ? collarHalf : gripHalf * (0.9f + 0.1f * Smooth(collarEnd, 1.0f, t));
    Vec2 nearest = from + (to - from) * t;
    Vec2 off = p - nearest;
    across = (off.x * normal.x + off.y * normal.y) / halfWidth;
    return off.Length() - halfWidth;
  };
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      Vec2 p{x + 0.5f, y + 0.5f};
      float t = 0, across = 0;
      bool bCollar = false;
      float shadowDistance = capsule(p - shadowShift, t, across, bCollar);
      Color pixel = kShadow.WithAlpha(0.3f * (1 - Smooth(-2.0f, kShadowReach * outer, shadowDistance)));
      float distance = capsule(p, t, across, bCollar);
      float coverage = std::clamp(0.5f - distance, 0.0f, 1.0f);
      if (coverage > 0) {
        float specular = 0;
        float diffuse = TubeLight(std::clamp(across, -1.0f, 1.0f), normal, specular);
        Color body = bCollar ? Shade(kRimDark, kRimLight, diffuse, specular) : Shade(kGripDark, kGripLight, diffuse, specular);
        // A groove where the grip meets the collar.
        float seam = 1 - Smooth(0.0f, 0.02f, std::abs(t - collarEnd));
        body = Lerp(body, kRimDark, seam * 0.6f);
        pixel = Over(body.WithAlpha(coverage), pixel);
      }
      image->SetPixel(x, y, engine::Color32::From(pixel));
    }
  image->Apply();
  return image;
}

}  // namespace

const MagnifierArt& Magnifier(int side) {
  static std::map<int, MagnifierArt> made;
  auto found = made.find(side);
  if (found != made.end()) return found->second;
  MagnifierArt art;
  float half = side / 2.0f;
  art.outerRadius = kOuterShare * half;
  art.innerRadius = kInnerShare * half;
  art.glass = Cached(ArtKey("MagnifierGlass", side), [&] { return GlassImage(side, art.innerRadius, art.outerRadius); });
  // The handle's own square, its axis on the diagonal from its upper left to its lower right.
  float outer = art.outerRadius;
  float reach = (kHandleLength + kTuck) * outer;
  float margin = (kGripHalfWidth + kShadowReach + 0.05f) * outer;
  int handleSide = static_cast<int>(std::ceil(reach * 0.7071f + 2 * margin));
  Vec2 from{margin, handleSide - margin}, to{handleSide - margin, margin};
  art.handle = Cached(ArtKey("MagnifierHandle", side), [&] { return HandleImage(handleSide, from, to, outer); });
  // The axis starts kTuck inside the rim, on the glass's lower-right diagonal.
  Vec2 start = Vec2{0.7071f, -0.7071f} * (outer - kTuck * outer);
  art.handleCentre = start - (from - Vec2{handleSide / 2.0f, handleSide / 2.0f});
  return made.emplace(side, art).first->second;
}

std::shared_ptr<engine::Image> MagnifierIcon(int side) {
  return Cached(ArtKey("MagnifierIcon", side), [side] {
    auto image = std::make_shared<engine::Image>(side, side);
    image->filter = engine::FilterMode::Bilinear;
    const float s = static_cast<float>(side);
    const Vec2 centre{s * 0.42f, s * 0.58f};
    const float radius = s * 0.26f, stroke = s * 0.09f;
    const Vec2 from = centre + Vec2{0.7071f, -0.7071f} * (radius + stroke * 0.4f), to{s * 0.86f, s * 0.14f};
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) {
        Vec2 p{x + 0.5f, y + 0.5f};
        float ring = std::abs((p - centre).Length() - radius) - stroke / 2;
        Vec2 nearest = from + (to - from) * SegmentParameter(p, from, to);
        float grip = (p - nearest).Length() - stroke * 0.8f;
        float coverage = std::clamp(0.5f - std::min(ring, grip), 0.0f, 1.0f);
        image->SetPixel(x, y, engine::Color32::From(Color::White().WithAlpha(coverage)));
      }
    image->Apply();
    return image;
  });
}

}  // namespace pixeltale::art
