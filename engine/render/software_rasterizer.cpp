#include "engine/render/software_rasterizer.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace engine {
namespace {

// Pixels are handled as one 32-bit word, r in the low byte. Two channels share each multiply:
// red and blue in the 0x00FF00FF lanes, green and alpha in the same lanes after a shift.
constexpr uint32_t kLanes = 0x00FF00FF;

inline uint32_t Load(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

inline void Store(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }

inline uint32_t Pack(int r, int g, int b, int a) {
  return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16 |
         static_cast<uint32_t>(a) << 24;
}

// Each lane's value / 255, rounded, for lane values up to 255 * 255.
inline uint32_t DivideLanesBy255(uint32_t x) {
  x += 0x00800080;
  return ((x + ((x >> 8) & kLanes)) >> 8) & kLanes;
}

// a * b / 255, rounded, for bytes.
inline int Mul255(int a, int b) {
  int x = a * b + 128;
  return (x + (x >> 8)) >> 8;
}

// Straight alpha "over": colour = src * a + dst * (1 - a), alpha = a + dstAlpha * (1 - a).
inline void BlendOver(uint8_t* d, uint32_t src) {
  uint32_t a = src >> 24;
  if (a == 0) return;
  if (a == 255) {
    Store(d, src);
    return;
  }
  uint32_t dst = Load(d), keep = 255 - a;
  // The alpha lane takes 255 from the source, which turns the colour rule into the alpha rule.
  uint32_t rb = (src & kLanes) * a + (dst & kLanes) * keep;
  uint32_t ga = (((src >> 8) & 0xFF) | 0x00FF0000) * a + ((dst >> 8) & kLanes) * keep;
  Store(d, DivideLanesBy255(rb) | DivideLanesBy255(ga) << 8);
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

int64_t PixelCount(Span rows, Span cols) {
  return static_cast<int64_t>(rows.end - rows.begin) * (cols.end - cols.begin);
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
  uint32_t packed;
};

// The texels of one command: the source rectangle cut to the image, in whole pixels.
struct Source {
  const uint8_t* pixels;
  int stride;  // pixels a row
  int x0, y0, x1, y1;
  uint32_t Texel(int x, int y) const { return Load(pixels + (static_cast<size_t>(y) * stride + x) * 4); }
};

inline uint32_t Tinted(uint32_t texel, Tint tint) {
  if (tint.bWhite) return texel;
  return Pack(Mul255(texel & 0xFF, tint.r), Mul255((texel >> 8) & 0xFF, tint.g), Mul255((texel >> 16) & 0xFF, tint.b),
              Mul255(texel >> 24, tint.a));
}

// p towards q by w / 256, per channel.
inline uint32_t LerpTexel(uint32_t p, uint32_t q, uint32_t w) {
  uint32_t keep = 256 - w;
  uint32_t rb = ((p & kLanes) * keep + (q & kLanes) * w + 0x00800080) >> 8;
  uint32_t ga = (((p >> 8) & kLanes) * keep + ((q >> 8) & kLanes) * w + 0x00800080) >> 8;
  return (rb & kLanes) | (ga & kLanes) << 8;
}

// Source positions step in 16.16 fixed point along a row.
struct Walk {
  int64_t u, v, du, dv;
  static Walk From(double u, double v, double du, double dv) {
    constexpr double kOne = 65536.0;
    return {static_cast<int64_t>(std::floor(u * kOne)), static_cast<int64_t>(std::floor(v * kOne)),
            static_cast<int64_t>(du * kOne), static_cast<int64_t>(dv * kOne)};
  }
};

// The texel under each pixel centre.
void PointRow(uint8_t* d, int count, Walk w, Source src, Tint tint) {
  int64_t lastU = w.u + w.du * (count - 1), lastV = w.v + w.dv * (count - 1);
  auto inside = [&](int64_t u, int64_t v) {
    return (u >> 16) >= src.x0 && (u >> 16) < src.x1 && (v >> 16) >= src.y0 && (v >> 16) < src.y1;
  };
  // Positions move in a straight line, so both ends inside means every step is.
  if (inside(w.u, w.v) && inside(lastU, lastV)) {
    for (int i = 0; i < count; ++i, d += 4, w.u += w.du, w.v += w.dv)
      BlendOver(d, Tinted(src.Texel(static_cast<int>(w.u >> 16), static_cast<int>(w.v >> 16)), tint));
    return;
  }
  for (int i = 0; i < count; ++i, d += 4, w.u += w.du, w.v += w.dv) {
    int tx = std::clamp(static_cast<int>(w.u >> 16), src.x0, src.x1 - 1);
    int ty = std::clamp(static_cast<int>(w.v >> 16), src.y0, src.y1 - 1);
    BlendOver(d, Tinted(src.Texel(tx, ty), tint));
  }
}

inline uint32_t Bilinear(uint32_t t00, uint32_t t10, uint32_t t01, uint32_t t11, uint32_t wx, uint32_t wy) {
  if (((t00 | t10 | t01 | t11) >> 24) == 0) return 0;
  return LerpTexel(LerpTexel(t00, t10, wx), LerpTexel(t01, t11, wx), wy);
}

// Neighbours beyond the source rectangle repeat its border texels, so sprites of an atlas never
// bleed into each other.
void BilinearRow(uint8_t* d, int count, Walk w, Source src, Tint tint) {
  // Texel centres sit half a texel in.
  w.u -= 1 << 15;
  w.v -= 1 << 15;
  size_t rowBytes = static_cast<size_t>(src.stride) * 4;
  for (int i = 0; i < count; ++i, d += 4, w.u += w.du, w.v += w.dv) {
    int ix = static_cast<int>(w.u >> 16), iy = static_cast<int>(w.v >> 16);
    uint32_t wx = static_cast<uint32_t>(w.u >> 8) & 0xFF, wy = static_cast<uint32_t>(w.v >> 8) & 0xFF;
    uint32_t texel;
    if (ix >= src.x0 && ix + 1 < src.x1 && iy >= src.y0 && iy + 1 < src.y1) {
      const uint8_t* p = src.pixels + (static_cast<size_t>(iy) * src.stride + static_cast<size_t>(ix)) * 4;
      texel = Bilinear(Load(p), Load(p + 4), Load(p + rowBytes), Load(p + rowBytes + 4), wx, wy);
    } else {
      int x0 = std::clamp(ix, src.x0, src.x1 - 1), x1 = std::clamp(ix + 1, src.x0, src.x1 - 1);
      int y0 = std::clamp(iy, src.y0, src.y1 - 1), y1 = std::clamp(iy + 1, src.y0, src.y1 - 1);
      texel = Bilinear(src.Texel(x0, y0), src.Texel(x1, y0), src.Texel(x0, y1), src.Texel(x1, y1), wx, wy);
    }
    BlendOver(d, Tinted(texel, tint));
  }
}

void SolidRow(uint8_t* d, int count, Tint tint) {
  for (int i = 0; i < count; ++i, d += 4) BlendOver(d, tint.packed);
}

}  // namespace

void SoftwareRasterizer::RunRows(int rowBegin, int rowEnd, int64_t pixelCount, const RowBands::Job& job) {
  // Below this many pixels waking the other threads costs more than it saves.
  constexpr int64_t kPixelsWorthSharing = 16384;
  if (pixelCount < kPixelsWorthSharing)
    job(rowBegin, rowEnd);
  else
    bands.Run(rowBegin, rowEnd, job);
}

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
  uint32_t packed = Pack(c.r, c.g, c.b, c.a);
  RunRows(rows.begin, rows.end, PixelCount(rows, cols), [&](int rowBegin, int rowEnd) {
    for (int y = rowBegin; y < rowEnd; ++y) {
      uint8_t* d = pixels + (static_cast<size_t>(y) * width + cols.begin) * 4;
      for (int x = cols.begin; x < cols.end; ++x, d += 4) Store(d, packed);
    }
  });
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
  Tint tint{t.r, t.g, t.b, t.a, t.r == 255 && t.g == 255 && t.b == 255 && t.a == 255, Pack(t.r, t.g, t.b, t.a)};
  const Rect& r = command.source;
  bool bBilinear = command.image && command.image->filter == FilterMode::Bilinear;

  auto drawRows = [&](int rowBegin, int rowEnd) {
    for (int y = rowBegin; y < rowEnd; ++y) {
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
      Walk walk = Walk::From(u, v, du, dv);
      if (bBilinear)
        BilinearRow(d, count, walk, src, tint);
      else
        PointRow(d, count, walk, src, tint);
    }
  };
  RunRows(rows.begin, rows.end, PixelCount(rows, cols), drawRows);
}

void SoftwareRasterizer::EndTarget() {
  if (imageTarget) imageTarget->Apply();
  imageTarget = nullptr;
  pixels = nullptr;
  width = height = 0;
}

}  // namespace engine
