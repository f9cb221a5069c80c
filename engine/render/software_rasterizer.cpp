#include "engine/render/software_rasterizer.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

// a * b / 255, rounded, for bytes.
inline int Mul255(int a, int b) {
  int x = a * b + 128;
  return (x + (x >> 8)) >> 8;
}

inline void BlendOver(uint8_t* d, int r, int g, int b, int a) {
  if (a == 0) return;
  if (a == 255) {
    d[0] = static_cast<uint8_t>(r);
    d[1] = static_cast<uint8_t>(g);
    d[2] = static_cast<uint8_t>(b);
    d[3] = 255;
    return;
  }
  int keep = 255 - a;
  d[0] = static_cast<uint8_t>(std::min(255, Mul255(r, a) + Mul255(d[0], keep)));
  d[1] = static_cast<uint8_t>(std::min(255, Mul255(g, a) + Mul255(d[1], keep)));
  d[2] = static_cast<uint8_t>(std::min(255, Mul255(b, a) + Mul255(d[2], keep)));
  d[3] = static_cast<uint8_t>(std::min(255, a + Mul255(d[3], keep)));
}

struct Span {
  int begin = 0, end = 0;
  bool Empty() const { return end <= begin; }
};

// Pixels whose centres i + 0.5 lie in [lo, hi).
Span CentresIn(float lo, float hi) {
  constexpr float kLimit = 1 << 24;
  lo = std::clamp(lo, -kLimit, kLimit);
  hi = std::clamp(hi, -kLimit, kLimit);
  return {static_cast<int>(std::ceil(lo - 0.5f)), static_cast<int>(std::ceil(hi - 0.5f))};
}

Span Intersect(Span a, Span b) { return {std::max(a.begin, b.begin), std::min(a.end, b.end)}; }

// Narrows [lo, hi) to the x where 0 <= base + slope * x < 1; false when no x qualifies.
bool NarrowToUnit(float base, float slope, float& lo, float& hi) {
  if (slope == 0) return base >= 0 && base < 1;
  float atZero = -base / slope, atOne = (1 - base) / slope;
  if (slope > 0) {
    lo = std::max(lo, atZero);
    hi = std::min(hi, atOne);
  } else {
    lo = std::max(lo, atOne);
    hi = std::min(hi, atZero);
  }
  return lo < hi;
}

struct Tint {
  int r, g, b, a;
  bool bWhite;
};

// The texels of one command: the source rectangle cut to the image, in whole pixels.
struct Source {
  const uint8_t* pixels;
  int stride;  // pixels a row
  int x0, y0, x1, y1;
};

inline void ShadeTexel(uint8_t* d, const uint8_t* t, const Tint& tint) {
  if (tint.bWhite)
    BlendOver(d, t[0], t[1], t[2], t[3]);
  else
    BlendOver(d, Mul255(t[0], tint.r), Mul255(t[1], tint.g), Mul255(t[2], tint.b), Mul255(t[3], tint.a));
}

// 16.16 fixed point steps: the texel under each pixel centre.
void PointRow(uint8_t* d, int count, double u, double v, double du, double dv, const Source& src, const Tint& tint) {
  constexpr double kOne = 65536.0;
  int64_t fu = static_cast<int64_t>(std::floor(u * kOne)), fv = static_cast<int64_t>(std::floor(v * kOne));
  int64_t dfu = static_cast<int64_t>(du * kOne), dfv = static_cast<int64_t>(dv * kOne);
  for (int i = 0; i < count; ++i, d += 4, fu += dfu, fv += dfv) {
    int tx = std::clamp(static_cast<int>(fu >> 16), src.x0, src.x1 - 1);
    int ty = std::clamp(static_cast<int>(fv >> 16), src.y0, src.y1 - 1);
    ShadeTexel(d, src.pixels + (static_cast<size_t>(ty) * src.stride + tx) * 4, tint);
  }
}

// Weights in 1/256; neighbours beyond the source rectangle repeat its border texels, so
// sprites of an atlas never bleed into each other.
void BilinearRow(uint8_t* d, int count, double u, double v, double du, double dv, const Source& src, const Tint& tint) {
  for (int i = 0; i < count; ++i, d += 4, u += du, v += dv) {
    double fx = u - 0.5, fy = v - 0.5;
    double bx = std::floor(fx), by = std::floor(fy);
    int wx = static_cast<int>((fx - bx) * 256), wy = static_cast<int>((fy - by) * 256);
    int ix = static_cast<int>(bx), iy = static_cast<int>(by);
    int x0 = std::clamp(ix, src.x0, src.x1 - 1), x1 = std::clamp(ix + 1, src.x0, src.x1 - 1);
    int y0 = std::clamp(iy, src.y0, src.y1 - 1), y1 = std::clamp(iy + 1, src.y0, src.y1 - 1);
    const uint8_t* p00 = src.pixels + (static_cast<size_t>(y0) * src.stride + x0) * 4;
    const uint8_t* p10 = src.pixels + (static_cast<size_t>(y0) * src.stride + x1) * 4;
    const uint8_t* p01 = src.pixels + (static_cast<size_t>(y1) * src.stride + x0) * 4;
    const uint8_t* p11 = src.pixels + (static_cast<size_t>(y1) * src.stride + x1) * 4;
    uint8_t texel[4];
    for (int c = 0; c < 4; ++c) {
      int bottom = p00[c] * (256 - wx) + p10[c] * wx;
      int top = p01[c] * (256 - wx) + p11[c] * wx;
      texel[c] = static_cast<uint8_t>((bottom * (256 - wy) + top * wy + (1 << 15)) >> 16);
    }
    ShadeTexel(d, texel, tint);
  }
}

void SolidRow(uint8_t* d, int count, const Tint& tint) {
  for (int i = 0; i < count; ++i, d += 4) BlendOver(d, tint.r, tint.g, tint.b, tint.a);
}

}  // namespace

void SoftwareRasterizer::BeginTarget(Image* target, int w, int h) {
  imageTarget = target;
  if (target) {
    pixels = target->MutablePixels();
    width = target->Width();
    height = target->Height();
    return;
  }
  if (screen.Width() != w || screen.Height() != h) screen = Image(std::max(0, w), std::max(0, h));
  pixels = screen.MutablePixels();
  width = screen.Width();
  height = screen.Height();
}

void SoftwareRasterizer::Clear(Color color, const Rect* viewport) {
  if (!pixels) return;
  Span cols{0, width}, rows{0, height};
  if (viewport) {
    cols = Intersect(cols, CentresIn(viewport->x, viewport->XMax()));
    rows = Intersect(rows, CentresIn(viewport->y, viewport->YMax()));
  }
  if (cols.Empty() || rows.Empty()) return;
  Color32 c = Color32::From(color);
  for (int y = rows.begin; y < rows.end; ++y) {
    uint8_t* d = pixels + (static_cast<size_t>(y) * width + cols.begin) * 4;
    for (int x = cols.begin; x < cols.end; ++x, d += 4) {
      d[0] = c.r;
      d[1] = c.g;
      d[2] = c.b;
      d[3] = c.a;
    }
  }
}

void SoftwareRasterizer::Draw(const DrawCommand& command) {
  if (!pixels || command.tint.a <= 0) return;
  Source src{};
  if (const Image* image = command.image) {
    const Rect& r = command.source;
    src = {image->Pixels(), image->Width(),
           std::clamp(static_cast<int>(std::floor(r.x)), 0, image->Width()),
           std::clamp(static_cast<int>(std::floor(r.y)), 0, image->Height()),
           std::clamp(static_cast<int>(std::ceil(r.XMax())), 0, image->Width()),
           std::clamp(static_cast<int>(std::ceil(r.YMax())), 0, image->Height())};
    if (src.x1 <= src.x0 || src.y1 <= src.y0 || image->Pixels() == pixels) return;
  }

  const Vec2* c = command.corners;
  Vec2 origin = c[0], ex = c[1] - c[0], ey = c[3] - c[0];
  float det = ex.x * ey.y - ex.y * ey.x;
  if (std::fabs(det) < 1e-9f) return;
  // Where a target point sits on the quad: s along the bottom edge, t along the left one.
  float dsdx = ey.y / det, dsdy = -ey.x / det, dtdx = -ex.y / det, dtdy = ex.x / det;

  float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
  for (int i = 1; i < 4; ++i) {
    minX = std::min(minX, c[i].x);
    maxX = std::max(maxX, c[i].x);
    minY = std::min(minY, c[i].y);
    maxY = std::max(maxY, c[i].y);
  }
  Span cols = Intersect({0, width}, CentresIn(minX, maxX));
  Span rows = Intersect({0, height}, CentresIn(minY, maxY));
  if (command.bClip) {
    cols = Intersect(cols, CentresIn(command.clip.x, command.clip.XMax()));
    rows = Intersect(rows, CentresIn(command.clip.y, command.clip.YMax()));
  }
  if (cols.Empty() || rows.Empty()) return;

  Color32 t = Color32::From(command.tint);
  Tint tint{t.r, t.g, t.b, t.a, t.r == 255 && t.g == 255 && t.b == 255 && t.a == 255};
  const Rect& r = command.source;
  bool bBilinear = command.image && command.image->filter == FilterMode::Bilinear;

  for (int y = rows.begin; y < rows.end; ++y) {
    float yc = y + 0.5f;
    float sRow = -origin.x * dsdx + (yc - origin.y) * dsdy;
    float tRow = -origin.x * dtdx + (yc - origin.y) * dtdy;
    float lo = -std::numeric_limits<float>::infinity(), hi = std::numeric_limits<float>::infinity();
    if (!NarrowToUnit(sRow, dsdx, lo, hi) || !NarrowToUnit(tRow, dtdx, lo, hi)) continue;
    Span span = Intersect(cols, CentresIn(lo, hi));
    if (span.Empty()) continue;
    uint8_t* d = pixels + (static_cast<size_t>(y) * width + span.begin) * 4;
    int count = span.end - span.begin;
    if (!command.image) {
      SolidRow(d, count, tint);
      continue;
    }
    double xc = span.begin + 0.5;
    double u = r.x + (sRow + dsdx * xc) * r.width, v = r.y + (tRow + dtdx * xc) * r.height;
    double du = static_cast<double>(dsdx) * r.width, dv = static_cast<double>(dtdx) * r.height;
    if (bBilinear)
      BilinearRow(d, count, u, v, du, dv, src, tint);
    else
      PointRow(d, count, u, v, du, dv, src, tint);
  }
}

void SoftwareRasterizer::EndTarget() {
  if (imageTarget) imageTarget->Apply();
  imageTarget = nullptr;
  pixels = nullptr;
  width = height = 0;
}

}  // namespace engine
