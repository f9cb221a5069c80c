#include "engine/render/pixel_rows.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::pixel_rows {
namespace {

// A pixel is handled as one 32-bit word, r in the low byte. Two channels share each multiply:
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

// Whether every pixel of the row takes the same texel (a row that keeps to one source row over a
// source one texel wide, or a walk that stands still).
inline bool OneTexelAlong(const Walk& w, const Source& src) {
  return w.dv == 0 && (src.x1 - src.x0 == 1 || w.du == 0);
}

inline uint32_t Texel(const Source& src, int x, int y) {
  return Load(src.pixels + (static_cast<size_t>(y) * src.stride + x) * 4);
}

inline uint32_t Weighted(uint32_t t00, uint32_t t10, uint32_t t01, uint32_t t11, uint32_t wx, uint32_t wy) {
  if (((t00 | t10 | t01 | t11) >> 24) == 0) return 0;
  return LerpTexel(LerpTexel(t00, t10, wx), LerpTexel(t01, t11, wx), wy);
}

// The bilinear texel at a walk position whose texel centres sit half a texel in.
struct BilinearAt {
  const Source& src;
  size_t rowBytes;

  bool InFourTexels(int64_t u, int64_t v) const {
    int ix = static_cast<int>(u >> 16), iy = static_cast<int>(v >> 16);
    return ix >= src.x0 && ix + 1 < src.x1 && iy >= src.y0 && iy + 1 < src.y1;
  }
  const uint8_t* Corner(int64_t u, int64_t v) const {
    return src.pixels + (static_cast<size_t>(v >> 16) * src.stride + static_cast<size_t>(u >> 16)) * 4;
  }
  uint32_t operator()(int64_t u, int64_t v) const {
    uint32_t wx = static_cast<uint32_t>(u >> 8) & 0xFF, wy = static_cast<uint32_t>(v >> 8) & 0xFF;
    if (InFourTexels(u, v)) {
      const uint8_t* p = Corner(u, v);
      return Weighted(Load(p), Load(p + 4), Load(p + rowBytes), Load(p + rowBytes + 4), wx, wy);
    }
    int ix = static_cast<int>(u >> 16), iy = static_cast<int>(v >> 16);
    int x0 = std::clamp(ix, src.x0, src.x1 - 1), x1 = std::clamp(ix + 1, src.x0, src.x1 - 1);
    int y0 = std::clamp(iy, src.y0, src.y1 - 1), y1 = std::clamp(iy + 1, src.y0, src.y1 - 1);
    return Weighted(Texel(src, x0, y0), Texel(src, x1, y0), Texel(src, x0, y1), Texel(src, x1, y1), wx, wy);
  }
};

#if defined(__SSE2__)

inline __m128i Four(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  return _mm_set_epi32(static_cast<int>(d), static_cast<int>(c), static_cast<int>(b), static_cast<int>(a));
}

// Four pixels at a time, each channel widened to 16 bits: the same integer rules as above, and
// no lane ever exceeds 16 bits (every product pairs weights that sum to 255 or 256).
inline __m128i Div255(__m128i sum) {
  __m128i x = _mm_add_epi16(sum, _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Two widened pixels over two widened pixels.
inline __m128i BlendHalf(__m128i s, __m128i d) {
  const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
  __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
  __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), a);
  __m128i top = _mm_or_si128(s, alphaLanes);
  return Div255(_mm_add_epi16(_mm_mullo_epi16(top, a), _mm_mullo_epi16(d, keep)));
}

// Four texels, tinted, over the four pixels at d.
inline void BlendFour(uint8_t* d, __m128i texels, Tint tint, __m128i tintLanes) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const __m128i alphas = _mm_and_si128(texels, alphaBytes);
  // Clear texels leave the pixels as they are; opaque ones, untinted, replace them.
  if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, zero)) == 0xFFFF) return;
  if (tint.bWhite && _mm_movemask_epi8(_mm_cmpeq_epi32(alphas, alphaBytes)) == 0xFFFF) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), texels);
    return;
  }
  __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
  __m128i lo = _mm_unpacklo_epi8(texels, zero), hi = _mm_unpackhi_epi8(texels, zero);
  if (!tint.bWhite) {
    lo = Div255(_mm_mullo_epi16(lo, tintLanes));
    hi = Div255(_mm_mullo_epi16(hi, tintLanes));
  }
  lo = BlendHalf(lo, _mm_unpacklo_epi8(dst, zero));
  hi = BlendHalf(hi, _mm_unpackhi_epi8(dst, zero));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(lo, hi));
}

inline __m128i TintLanes(Tint tint) {
  return _mm_set_epi16(static_cast<short>(tint.a), static_cast<short>(tint.b), static_cast<short>(tint.g),
                       static_cast<short>(tint.r), static_cast<short>(tint.a), static_cast<short>(tint.b),
                       static_cast<short>(tint.g), static_cast<short>(tint.r));
}

// p towards q by the weights (w / 256, one per pixel in its four lanes), widened.
inline __m128i LerpHalf(__m128i p, __m128i q, __m128i w) {
  __m128i keep = _mm_sub_epi16(_mm_set1_epi16(256), w);
  __m128i sum = _mm_add_epi16(_mm_mullo_epi16(p, keep), _mm_mullo_epi16(q, w));
  return _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(128)), 8);
}

// One pixel's four neighbours: left bottom, left top, right bottom, right top; beyond the source
// rectangle its border texels repeat.
template <bool bInside>
inline __m128i Neighbours(const BilinearAt& at, int64_t u, int64_t v) {
  if constexpr (bInside) {
    const uint8_t* p = at.Corner(u, v);
    __m128i bottom = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
    __m128i top = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + at.rowBytes));
    return _mm_unpacklo_epi32(bottom, top);
  }
  const Source& src = at.src;
  int ix = static_cast<int>(u >> 16), iy = static_cast<int>(v >> 16);
  int x0 = std::clamp(ix, src.x0, src.x1 - 1), x1 = std::clamp(ix + 1, src.x0, src.x1 - 1);
  int y0 = std::clamp(iy, src.y0, src.y1 - 1), y1 = std::clamp(iy + 1, src.y0, src.y1 - 1);
  return Four(Texel(src, x0, y0), Texel(src, x0, y1), Texel(src, x1, y0), Texel(src, x1, y1));
}

// One pixel's bottom and top pairs weighted across: the bottom mix in the low four lanes, the
// top one in the high four.
inline __m128i Across(__m128i neighbours, int64_t u) {
  const __m128i zero = _mm_setzero_si128();
  __m128i wx = _mm_set1_epi16(static_cast<short>((u >> 8) & 0xFF));
  return LerpHalf(_mm_unpacklo_epi8(neighbours, zero), _mm_unpackhi_epi8(neighbours, zero), wx);
}

// Two pixels weighted up from their bottom mixes to their top ones.
inline __m128i Up(__m128i first, __m128i second, int64_t v0, int64_t v1) {
  __m128i wy = _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>((v0 >> 8) & 0xFF)),
                                  _mm_set1_epi16(static_cast<short>((v1 >> 8) & 0xFF)));
  return LerpHalf(_mm_unpacklo_epi64(first, second), _mm_unpackhi_epi64(first, second), wy);
}

// Four bilinear texels; false, and nothing to draw, when all their neighbours are clear. bInside:
// every neighbour lies inside the source rectangle. (Where all four of a pixel's neighbours are clear
// its mix may keep some colour, but its alpha is 0 as well, which leaves the target unchanged.)
template <bool bInside>
inline bool WeightedFour(const BilinearAt& at, const int64_t (&u)[4], const int64_t (&v)[4], __m128i& texels) {
  const __m128i n0 = Neighbours<bInside>(at, u[0], v[0]), n1 = Neighbours<bInside>(at, u[1], v[1]);
  const __m128i n2 = Neighbours<bInside>(at, u[2], v[2]), n3 = Neighbours<bInside>(at, u[3], v[3]);
  const __m128i any = _mm_or_si128(_mm_or_si128(n0, n1), _mm_or_si128(n2, n3));
  const __m128i alphas = _mm_and_si128(any, _mm_set1_epi32(static_cast<int>(0xFF000000u)));
  if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, _mm_setzero_si128())) == 0xFFFF) return false;
  __m128i lo = Up(Across(n0, u[0]), Across(n1, u[1]), v[0], v[1]);
  __m128i hi = Up(Across(n2, u[2]), Across(n3, u[3]), v[2], v[3]);
  texels = _mm_packus_epi16(lo, hi);
  return true;
}

// An upright row whose pixels all lie between the same two source rows, both inside the source:
// the rows and the upward weight are worked out once. The same arithmetic as the general loop.
// Returns the pixels done, a multiple of four.
int UprightBilinear(uint8_t* d, int count, Walk w, const Source& src, Tint tint) {
  const BilinearAt at{src, static_cast<size_t>(src.stride) * 4};
  const uint8_t* below = src.pixels + static_cast<size_t>(w.v >> 16) * at.rowBytes;
  const __m128i wy = _mm_set1_epi16(static_cast<short>((w.v >> 8) & 0xFF));
  const __m128i tintLanes = TintLanes(tint);
  const uint16_t* belowNext =
      src.nextVisible ? src.nextVisible + static_cast<size_t>(w.v >> 16) * (src.stride + 1) : nullptr;
  const uint16_t* aboveNext = belowNext ? belowNext + (src.stride + 1) : nullptr;
  const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  int i = 0;
  for (; i + 4 <= count; i += 4, w.u += 4 * w.du) {
    const int64_t u[4] = {w.u, w.u + w.du, w.u + 2 * w.du, w.u + 3 * w.du};
    const int first = static_cast<int>(std::min(u[0], u[3]) >> 16), last = static_cast<int>(std::max(u[0], u[3]) >> 16) + 1;
    __m128i n[4];
    if (first >= src.x0 && last < src.x1) {
      if (belowNext && std::min(belowNext[first], aboveNext[first]) > last) continue;
      for (int k = 0; k < 4; ++k) {
        const uint8_t* p = below + static_cast<size_t>(u[k] >> 16) * 4;
        n[k] = _mm_unpacklo_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)),
                                  _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + at.rowBytes)));
      }
    } else {
      for (int k = 0; k < 4; ++k) n[k] = Neighbours<false>(at, u[k], w.v);
    }
    const __m128i any = _mm_or_si128(_mm_or_si128(n[0], n[1]), _mm_or_si128(n[2], n[3]));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(any, alphaBytes), _mm_setzero_si128())) == 0xFFFF) continue;
    const __m128i a0 = Across(n[0], u[0]), a1 = Across(n[1], u[1]), a2 = Across(n[2], u[2]), a3 = Across(n[3], u[3]);
    const __m128i lo = LerpHalf(_mm_unpacklo_epi64(a0, a1), _mm_unpackhi_epi64(a0, a1), wy);
    const __m128i hi = LerpHalf(_mm_unpacklo_epi64(a2, a3), _mm_unpackhi_epi64(a2, a3), wy);
    BlendFour(d + 4 * i, _mm_packus_epi16(lo, hi), tint, tintLanes);
  }
  return i;
}

#endif

// An upright row (the walk moving along u only, forwards) over source rows whose texels repeat:
// the pixels whose four neighbours all lie in the repeated stretch of both rows take one colour
// (weighting equal texels across changes nothing) and are drawn as one; the pixels either side
// the usual way, from the same walk. False when the row has no such stretch worth it.
bool BilinearAcrossRun(uint8_t* d, int count, Walk w, const Source& src, Tint tint) {
  constexpr int kFewestPixels = 8;
  const int64_t u = w.u - (1 << 15), v = w.v - (1 << 15);  // texel centres half a texel in
  const int iy = static_cast<int>(v >> 16);
  const int below = std::clamp(iy, src.y0, src.y1 - 1), above = std::clamp(iy + 1, src.y0, src.y1 - 1);
  const int begin = std::max({src.x0, static_cast<int>(src.uniformRuns[2 * below]), static_cast<int>(src.uniformRuns[2 * above])});
  const int end = std::min({src.x1, static_cast<int>(src.uniformRuns[2 * below + 1]), static_cast<int>(src.uniformRuns[2 * above + 1])});
  if (end - begin < 2) return false;
  // The first pixel whose left neighbour column is at least `column`.
  auto firstFrom = [&](int column) {
    const int64_t target = static_cast<int64_t>(column) << 16;
    return u >= target ? int64_t{0} : std::min<int64_t>(count, (target - u + w.du - 1) / w.du);
  };
  const int64_t first = firstFrom(begin), last = firstFrom(end - 1);
  if (last - first < kFewestPixels) return false;
  Source plain = src;
  plain.uniformRuns = nullptr;
  Bilinear(d, static_cast<int>(first), w, plain, tint);
  const uint32_t bottom = Texel(src, begin, below), top = Texel(src, begin, above);
  const uint32_t wy = static_cast<uint32_t>(v >> 8) & 0xFF;
  Solid(d + 4 * first, static_cast<int>(last - first), Tinted(Weighted(bottom, bottom, top, top, 0, wy), tint));
  Walk rest = w;
  rest.u += last * w.du;
  Bilinear(d + 4 * last, static_cast<int>(count - last), rest, plain, tint);
  return true;
}

}  // namespace

Tint MakeTint(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  return {r, g, b, a, r == 255 && g == 255 && b == 255 && a == 255, Pack(r, g, b, a)};
}

Walk Walk::From(double u, double v, double du, double dv) {
  constexpr double kOne = 65536.0;
  return {static_cast<int64_t>(std::floor(u * kOne)), static_cast<int64_t>(std::floor(v * kOne)),
          static_cast<int64_t>(du * kOne), static_cast<int64_t>(dv * kOne)};
}

void Fill(uint8_t* d, int count, uint32_t colour) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i four = _mm_set1_epi32(static_cast<int>(colour));
  for (; i + 4 <= count; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 4 * i), four);
#endif
  for (; i < count; ++i) Store(d + 4 * i, colour);
}

void Solid(uint8_t* d, int count, uint32_t colour) {
  uint32_t a = colour >> 24;
  if (a == 0) return;
  if (a == 255) {
    Fill(d, count, colour);
    return;
  }
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i src = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour)), zero);
  for (; i + 4 <= count; i += 4) {
    uint8_t* p = d + 4 * i;
    __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    __m128i lo = BlendHalf(src, _mm_unpacklo_epi8(dst, zero)), hi = BlendHalf(src, _mm_unpackhi_epi8(dst, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(lo, hi));
  }
#endif
  for (; i < count; ++i) BlendOver(d + 4 * i, colour);
}

void Point(uint8_t* d, int count, Walk w, const Source& src, Tint tint) {
  int64_t lastU = w.u + w.du * (count - 1), lastV = w.v + w.dv * (count - 1);
  auto inside = [&](int64_t u, int64_t v) {
    return (u >> 16) >= src.x0 && (u >> 16) < src.x1 && (v >> 16) >= src.y0 && (v >> 16) < src.y1;
  };
  // Positions move in a straight line, so both ends inside means every step is.
  const bool bInside = inside(w.u, w.v) && inside(lastU, lastV);
  auto texelAt = [&](int64_t u, int64_t v) {
    if (bInside) return Texel(src, static_cast<int>(u >> 16), static_cast<int>(v >> 16));
    return Texel(src, std::clamp(static_cast<int>(u >> 16), src.x0, src.x1 - 1),
                 std::clamp(static_cast<int>(v >> 16), src.y0, src.y1 - 1));
  };
  // Across a row that keeps to one source row, a source one texel wide (or a walk that stands
  // still) gives every pixel the same texel.
  if (OneTexelAlong(w, src)) {
    Solid(d, count, Tinted(texelAt(w.u, w.v), tint));
    return;
  }
  int i = 0;
#if defined(__SSE2__)
  const __m128i tintLanes = TintLanes(tint);
  for (; i + 4 <= count; i += 4, w.u += 4 * w.du, w.v += 4 * w.dv) {
    __m128i texels = Four(texelAt(w.u, w.v), texelAt(w.u + w.du, w.v + w.dv), texelAt(w.u + 2 * w.du, w.v + 2 * w.dv),
                          texelAt(w.u + 3 * w.du, w.v + 3 * w.dv));
    BlendFour(d + 4 * i, texels, tint, tintLanes);
  }
#endif
  for (; i < count; ++i, w.u += w.du, w.v += w.dv) BlendOver(d + 4 * i, Tinted(texelAt(w.u, w.v), tint));
}

void Bilinear(uint8_t* d, int count, Walk w, const Source& src, Tint tint) {
  if (src.uniformRuns && w.dv == 0 && w.du > 0 && BilinearAcrossRun(d, count, w, src, tint)) return;
  // Texel centres sit half a texel in.
  w.u -= 1 << 15;
  w.v -= 1 << 15;
  const BilinearAt at{src, static_cast<size_t>(src.stride) * 4};
  // Every pixel takes the same texel, as in Point.
  if (OneTexelAlong(w, src)) {
    Solid(d, count, Tinted(at(w.u, w.v), tint));
    return;
  }
  int i = 0;
#if defined(__SSE2__)
  const int iy = static_cast<int>(w.v >> 16);
  if (w.dv == 0 && iy >= src.y0 && iy + 1 < src.y1) {
    i = UprightBilinear(d, count, w, src, tint);
    w.u += w.du * i;
  }
  const __m128i tintLanes = TintLanes(tint);
  for (; i + 4 <= count; i += 4, w.u += 4 * w.du, w.v += 4 * w.dv) {
    const int64_t u[4] = {w.u, w.u + w.du, w.u + 2 * w.du, w.u + 3 * w.du};
    const int64_t v[4] = {w.v, w.v + w.dv, w.v + 2 * w.dv, w.v + 3 * w.dv};
    // Positions move in a straight line, so both ends inside means all four are.
    const bool bInside = at.InFourTexels(u[0], v[0]) && at.InFourTexels(u[3], v[3]);
    __m128i texels;
    const bool bVisible = bInside ? WeightedFour<true>(at, u, v, texels) : WeightedFour<false>(at, u, v, texels);
    if (bVisible) BlendFour(d + 4 * i, texels, tint, tintLanes);
  }
#endif
  for (; i < count; ++i, w.u += w.du, w.v += w.dv) BlendOver(d + 4 * i, Tinted(at(w.u, w.v), tint));
}

Coverage CoverageOf(const uint8_t* pixels, int width, int height) {
  const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  bool bClear = true, bOpaque = true;
  for (size_t i = 3; i < bytes && (bClear || bOpaque); i += 4) {
    bClear = bClear && pixels[i] == 0;
    bOpaque = bOpaque && pixels[i] == 255;
  }
  return bClear ? Coverage::Clear : bOpaque ? Coverage::Opaque : Coverage::Mixed;
}

std::vector<uint16_t> NextVisibleTexels(const uint8_t* pixels, int width, int height) {
  const size_t rowEntries = static_cast<size_t>(width) + 1;
  std::vector<uint16_t> next(rowEntries * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    uint16_t* row = next.data() + rowEntries * static_cast<size_t>(y);
    const uint8_t* texels = pixels + static_cast<size_t>(y) * width * 4;
    row[width] = static_cast<uint16_t>(width);
    for (int x = width; x-- > 0;) row[x] = texels[4 * x + 3] != 0 ? static_cast<uint16_t>(x) : row[x + 1];
  }
  return next;
}

std::vector<uint16_t> UniformRuns(const uint8_t* pixels, int width, int height) {
  std::vector<uint16_t> runs(2 * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = pixels + static_cast<size_t>(y) * width * 4;
    int best = 0, bestEnd = width > 0 ? 1 : 0;
    for (int start = 0; start < width;) {
      int end = start + 1;
      while (end < width && std::memcmp(row + 4 * end, row + 4 * start, 4) == 0) ++end;
      if (end - start > bestEnd - best) {
        best = start;
        bestEnd = end;
      }
      start = end;
    }
    runs[2 * static_cast<size_t>(y)] = static_cast<uint16_t>(best);
    runs[2 * static_cast<size_t>(y) + 1] = static_cast<uint16_t>(bestEnd);
  }
  return runs;
}

}  // namespace engine::pixel_rows
