#include "engine/render/software_rasterizer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

using pixel_rows::Source;
using pixel_rows::Walk;

// Below this many pixels waking the other threads costs more than it saves.
constexpr int64_t kPixelsWorthSharing = 16384;
// Only commands this large are worth checking for what their texels cover.
constexpr int64_t kPixelsWorthCovering = 65536;
// Commands this large over an image this small are drawn with its runs of equal texels.
constexpr int64_t kPixelsWorthRuns = 4096;
constexpr int64_t kLargestImageForRuns = 65536;
// The largest covers met so far are kept; a frame has only a few.
constexpr size_t kMostCovers = 8;
// Rows drawn in one pass of all operations: some hundred kilobytes of a phone screen's rows.
constexpr int kRowsAPass = 32;
// Past this many images remembered, the memory of their coverage starts afresh.
constexpr size_t kMostKnownCoverages = 4096;

template <typename Span>
Span CentresIn(float lo, float hi) {
  // Pixels whose centres i + 0.5 lie in [lo, hi).
  constexpr float kLimit = 1 << 24;
  lo = std::clamp(lo, -kLimit, kLimit);
  hi = std::clamp(hi, -kLimit, kLimit);
  return {static_cast<int>(std::ceil(lo - 0.5f)), static_cast<int>(std::ceil(hi - 0.5f))};
}

template <typename Span>
Span Intersect(Span a, Span b) {
  return {std::max(a.begin, b.begin), std::min(a.end, b.end)};
}

template <typename Span>
int64_t PixelCount(Span rows, Span cols) {
  return static_cast<int64_t>(rows.end - rows.begin) * (cols.end - cols.begin);
}

template <typename Span>
bool Within(Span inner, Span outer) {
  return outer.begin <= inner.begin && inner.end <= outer.end;
}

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

}  // namespace

void SoftwareRasterizer::BeginTarget(Image* target, int w, int h) {
  Flush();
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
  Operation clear;
  clear.cols = {0, width};
  clear.rows = {0, height};
  if (viewport) {
    clear.cols = Intersect(clear.cols, CentresIn<Span>(viewport->x, viewport->XMax()));
    clear.rows = Intersect(clear.rows, CentresIn<Span>(viewport->y, viewport->YMax()));
  }
  if (clear.cols.Empty() || clear.rows.Empty()) return;
  Color32 c = Color32::From(color);
  clear.bClear = clear.bCovers = clear.bOneColourRows = true;
  clear.colour = pixel_rows::MakeTint(c.r, c.g, c.b, c.a).packed;
  operations.push_back(clear);
}

void SoftwareRasterizer::Draw(const DrawCommand& command) {
  if (!pixels || command.tint.a <= 0) return;
  Operation draw;
  if (const Image* image = command.image) {
    const Rect& r = command.source;
    draw.src = {image->Pixels(), image->Width(),
                std::clamp(static_cast<int>(std::floor(r.x)), 0, image->Width()),
                std::clamp(static_cast<int>(std::floor(r.y)), 0, image->Height()),
                std::clamp(static_cast<int>(std::ceil(r.XMax())), 0, image->Width()),
                std::clamp(static_cast<int>(std::ceil(r.YMax())), 0, image->Height())};
    if (draw.src.x1 <= draw.src.x0 || draw.src.y1 <= draw.src.y0 || image->Pixels() == pixels) return;
  }

  const Vec2* c = command.corners;
  Vec2 ex = c[1] - c[0], ey = c[3] - c[0];
  float det = ex.x * ey.y - ex.y * ey.x;
  if (std::fabs(det) < 1e-9f) return;
  // Where a target point sits on the quad: s along the bottom edge, t along the left one.
  draw.origin = c[0];
  draw.dsdx = ey.y / det;
  draw.dsdy = -ey.x / det;
  draw.dtdx = -ex.y / det;
  draw.dtdy = ex.x / det;

  float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
  for (int i = 1; i < 4; ++i) {
    minX = std::min(minX, c[i].x);
    maxX = std::max(maxX, c[i].x);
    minY = std::min(minY, c[i].y);
    maxY = std::max(maxY, c[i].y);
  }
  draw.cols = Intersect({0, width}, CentresIn<Span>(minX, maxX));
  draw.rows = Intersect({0, height}, CentresIn<Span>(minY, maxY));
  if (command.bClip) {
    draw.cols = Intersect(draw.cols, CentresIn<Span>(command.clip.x, command.clip.XMax()));
    draw.rows = Intersect(draw.rows, CentresIn<Span>(command.clip.y, command.clip.YMax()));
  }
  if (draw.cols.Empty() || draw.rows.Empty()) return;

  Color32 t = Color32::From(command.tint);
  draw.tint = pixel_rows::MakeTint(t.r, t.g, t.b, t.a);
  draw.image = command.image;
  draw.source = command.source;
  draw.bBilinear = command.image && command.image->filter == FilterMode::Bilinear;
  // Along a row that keeps to one source row, a single column of texels gives every pixel the same
  // colour, bilinear weights and all.
  draw.bOneColourRows = !command.image || (draw.dtdx == 0 && draw.src.x1 - draw.src.x0 == 1);
  // A small image stretched over many pixels: its rows' repeated texels are worth finding once.
  const int64_t pixelCount = PixelCount(draw.rows, draw.cols);
  if (draw.bBilinear && draw.dtdx == 0 && pixelCount >= kPixelsWorthRuns &&
      command.image->Width() < 65536 &&
      static_cast<int64_t>(command.image->Width()) * command.image->Height() <= kLargestImageForRuns) {
    draw.uniformRuns = Table(*command.image, &KnownCoverage::uniformRuns, pixel_rows::UniformRuns);
    draw.src.uniformRuns = draw.uniformRuns->data();
  }
  if (pixelCount >= kPixelsWorthCovering) {
    const pixel_rows::Coverage coverage = command.image ? CoverageOf(*command.image) : pixel_rows::Coverage::Opaque;
    // Clear texels change nothing; an upright rectangle of opaque ones, still opaque after the
    // tint, replaces what is below.
    if (coverage == pixel_rows::Coverage::Clear) return;
    const bool bUpright = (ex.y == 0 && ey.x == 0) || (ex.x == 0 && ey.y == 0);
    draw.bCovers = bUpright && t.a == 255 && coverage == pixel_rows::Coverage::Opaque;
    if (coverage == pixel_rows::Coverage::Mixed && draw.bBilinear && command.image->Width() < 65535) {
      draw.nextVisible = Table(*command.image, &KnownCoverage::nextVisible, pixel_rows::NextVisibleTexels);
      draw.src.nextVisible = draw.nextVisible->data();
    }
  }
  operations.push_back(draw);
}

SoftwareRasterizer::KnownCoverage& SoftwareRasterizer::Known(const Image& image) {
  auto known = coverages.find(image.Id());
  if (known != coverages.end() && known->second.version == image.Version()) return known->second;
  if (coverages.size() >= kMostKnownCoverages) coverages.clear();
  pixel_rows::Coverage coverage = pixel_rows::CoverageOf(image.Pixels(), image.Width(), image.Height());
  return coverages[image.Id()] = {image.Version(), coverage, nullptr, nullptr};
}

pixel_rows::Coverage SoftwareRasterizer::CoverageOf(const Image& image) { return Known(image).coverage; }

std::shared_ptr<const std::vector<uint16_t>> SoftwareRasterizer::Table(const Image& image, TableSlot slot,
                                                                       TableMaker make) {
  std::shared_ptr<const std::vector<uint16_t>>& table = Known(image).*slot;
  if (!table) table = std::make_shared<const std::vector<uint16_t>>(make(image.Pixels(), image.Width(), image.Height()));
  return table;
}

void SoftwareRasterizer::HideCovered() {
  struct Cover {
    Span rows, cols;
    int64_t Area() const { return PixelCount(rows, cols); }
  };
  Cover covers[kMostCovers];
  size_t coverCount = 0;
  for (auto operation = operations.rbegin(); operation != operations.rend(); ++operation) {
    for (size_t i = 0; i < coverCount && !operation->bHidden; ++i)
      operation->bHidden = Within(operation->rows, covers[i].rows) && Within(operation->cols, covers[i].cols);
    if (operation->bHidden) continue;
    if (operation->bOneColourRows) {
      int64_t holeArea = 0;
      for (size_t i = 0; i < coverCount; ++i) {
        const Span rows = Intersect(operation->rows, covers[i].rows), cols = Intersect(operation->cols, covers[i].cols);
        if (rows.Empty() || cols.Empty() || PixelCount(rows, cols) <= holeArea) continue;
        holeArea = PixelCount(rows, cols);
        operation->holeRows = rows;
        operation->holeCols = cols;
      }
    }
    if (!operation->bCovers) continue;
    Cover cover{operation->rows, operation->cols};
    if (!operation->bClear) {
      // Pixel centres on a command's very edge may fall either way in rounding: only the
      // rows and columns inside them count as covered.
      cover.rows = {cover.rows.begin + 1, cover.rows.end - 1};
      cover.cols = {cover.cols.begin + 1, cover.cols.end - 1};
      if (cover.rows.Empty() || cover.cols.Empty()) continue;
    }
    if (coverCount < kMostCovers) {
      covers[coverCount++] = cover;
      continue;
    }
    Cover* smallest = std::min_element(covers, covers + kMostCovers,
                                       [](const Cover& a, const Cover& b) { return a.Area() < b.Area(); });
    if (smallest->Area() < cover.Area()) *smallest = cover;
  }
}

void SoftwareRasterizer::DrawRows(const Operation& op, int rowBegin, int rowEnd) const {
  const Span rows = Intersect(op.rows, {rowBegin, rowEnd});
  for (int y = rows.begin; y < rows.end; ++y) {
    float yc = y + 0.5f;
    float sRow = -op.origin.x * op.dsdx + (yc - op.origin.y) * op.dsdy;
    float tRow = -op.origin.x * op.dtdx + (yc - op.origin.y) * op.dtdy;
    Span span = op.cols;
    if (!op.bClear) {
      float lo = -std::numeric_limits<float>::infinity(), hi = std::numeric_limits<float>::infinity();
      if (!NarrowToUnit(sRow, op.dsdx, lo, hi) || !NarrowToUnit(tRow, op.dtdx, lo, hi)) continue;
      span = Intersect(op.cols, CentresIn<Span>(lo, hi));
    }
    if (y < op.holeRows.begin || y >= op.holeRows.end) {
      DrawSpan(op, y, sRow, tRow, span);
      continue;
    }
    DrawSpan(op, y, sRow, tRow, {span.begin, std::min(span.end, op.holeCols.begin)});
    DrawSpan(op, y, sRow, tRow, {std::max(span.begin, op.holeCols.end), span.end});
  }
}

void SoftwareRasterizer::DrawSpan(const Operation& op, int y, float sRow, float tRow, Span span) const {
  if (span.Empty()) return;
  uint8_t* d = pixels + (static_cast<size_t>(y) * width + span.begin) * 4;
  const int count = span.end - span.begin;
  if (op.bClear) {
    pixel_rows::Fill(d, count, op.colour);
    return;
  }
  if (!op.image) {
    pixel_rows::Solid(d, count, op.tint.packed);
    return;
  }
  const Rect& r = op.source;
  double xc = span.begin + 0.5;
  double u = r.x + (sRow + op.dsdx * xc) * r.width, v = r.y + (tRow + op.dtdx * xc) * r.height;
  double du = static_cast<double>(op.dsdx) * r.width, dv = static_cast<double>(op.dtdx) * r.height;
  Walk walk = Walk::From(u, v, du, dv);
  if (op.bBilinear)
    pixel_rows::Bilinear(d, count, walk, op.src, op.tint);
  else
    pixel_rows::Point(d, count, walk, op.src, op.tint);
}

void SoftwareRasterizer::Flush() {
  if (operations.empty()) return;
  HideCovered();
  int64_t pixelCount = 0;
  Span rows{height, 0};
  for (const Operation& op : operations)
    if (!op.bHidden) {
      pixelCount += PixelCount(op.rows, op.cols);
      rows = {std::min(rows.begin, op.rows.begin), std::max(rows.end, op.rows.end)};
    }
  auto drawBand = [this](int rowBegin, int rowEnd) {
    // A few rows at a time, all operations over them, so the rows stay in the cache from the
    // first operation to the last.
    for (int passBegin = rowBegin; passBegin < rowEnd; passBegin += kRowsAPass) {
      const int passEnd = std::min(rowEnd, passBegin + kRowsAPass);
      for (const Operation& op : operations)
        if (!op.bHidden && op.rows.begin < passEnd && passBegin < op.rows.end) DrawRows(op, passBegin, passEnd);
    }
  };
  if (pixelCount < kPixelsWorthSharing)
    drawBand(rows.begin, rows.end);
  else if (!rows.Empty())
    bands.Run(rows.begin, rows.end, drawBand);
  operations.clear();
}

void SoftwareRasterizer::EndTarget() {
  Flush();
  if (imageTarget) imageTarget->Apply();
  imageTarget = nullptr;
  pixels = nullptr;
  width = height = 0;
}

}  // namespace engine
