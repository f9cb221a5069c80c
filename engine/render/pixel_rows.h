#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Rows of pixels blended "over" a target, the inner loops of the software rasteriser. Pixels
// are RGBA bytes, straight alpha; every rounding is fixed, so the vector path (SSE2 where the
// machine has it) and the scalar one give the same bytes.
namespace pixel_rows {

// A tint in bytes; white leaves texels as they are.
struct Tint {
  int r, g, b, a;
  bool bWhite;
  uint32_t packed;  // r in the low byte
};
Tint MakeTint(uint8_t r, uint8_t g, uint8_t b, uint8_t a);

// The texels of one command: the source rectangle cut to the image, in whole pixels.
struct Source {
  const uint8_t* pixels;
  int stride;  // pixels a row
  int x0, y0, x1, y1;
  // Optional, for images with wide clear stretches: per image row, `stride` + 1 entries, at x the
  // first x' >= x whose texel is not clear (stride when none is).
  const uint16_t* nextVisible = nullptr;
  // Optional, for small images drawn large: per image row, the first texel of its longest run of
  // equal texels and one past its last.
  const uint16_t* uniformRuns = nullptr;
};

// Source positions in 16.16 fixed point, stepping by (du, dv) from pixel to pixel.
struct Walk {
  int64_t u, v, du, dv;
  static Walk From(double u, double v, double du, double dv);
};

// One colour stored in `count` pixels from d on.
void Fill(uint8_t* d, int count, uint32_t colour);
// One colour blended over `count` pixels from d on.
void Solid(uint8_t* d, int count, uint32_t colour);
// The texel under each pixel centre.
void Point(uint8_t* d, int count, Walk walk, const Source& src, Tint tint);
// The four texels around each pixel centre, weighted; neighbours beyond the source rectangle
// repeat its border texels, so sprites of an atlas never bleed into each other.
void Bilinear(uint8_t* d, int count, Walk walk, const Source& src, Tint tint);

// Whether the texels of an image's `width` x `height` pixels are all clear (drawing them changes
// nothing), all opaque (they replace what is below) or neither.
enum class Coverage { Clear, Opaque, Mixed };
Coverage CoverageOf(const uint8_t* pixels, int width, int height);

// The table of Source::nextVisible for an image narrower than 65535 pixels.
std::vector<uint16_t> NextVisibleTexels(const uint8_t* pixels, int width, int height);

// The table of Source::uniformRuns for an image narrower than 65536 pixels.
std::vector<uint16_t> UniformRuns(const uint8_t* pixels, int width, int height);

}  // namespace pixel_rows
}  // namespace engine
