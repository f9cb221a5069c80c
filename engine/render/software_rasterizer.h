#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/pixel_rows.h"
#include "engine/render/render_backend.h"
#include "engine/render/row_bands.h"

namespace engine {

// Draws into CPU images: the screen is an image of its own, render targets are drawn in place.
// Straight alpha blended "over" the target, texels tinted by multiplication, point or bilinear
// sampling as each source image's filter says. A command's corners are taken as a
// parallelogram (what transforms of rectangles produce): the first, second and fourth corner
// fix the mapping, and a pixel is drawn when its centre lies inside.
// Clears and commands are collected until the target is finished, then drawn in order: what a
// later opaque rectangle hides entirely is left out, and bands of rows are shared out to a few
// threads, each drawing every command of its band. The pixels come out the same as drawing
// each command at once on one thread.
class SoftwareRasterizer : public RenderBackend {
 public:
  // Threads to share the rows among; 0 picks by the machine's cores.
  explicit SoftwareRasterizer(int threads = 0) : bands(threads) {}

  void BeginTarget(Image* target, int width, int height) override;
  void Clear(Color color, const Rect* viewport = nullptr) override;
  void Draw(const DrawCommand& command) override;
  void EndTarget() override;

  // The latest screen frame.
  const Image& Screen() const { return screen; }

 private:
  struct Span {
    int begin = 0, end = 0;
    bool Empty() const { return end <= begin; }
  };
  // A clear or a command, worked out as it arrives.
  struct Operation {
    Span rows, cols;        // the pixels it may touch
    bool bClear = false;    // a clear stores `colour`; a command blends
    bool bCovers = false;   // writes every pixel of `rows` x `cols` whatever lies below
    bool bHidden = false;   // a later operation covers all it touches
    // Where a later operation covers part of it: left out, for operations whose every row is one
    // colour, so a row cut in two gives the same pixels either side.
    Span holeRows, holeCols;
    uint32_t colour = 0;
    const Image* image = nullptr;  // null: a solid quad in `tint`
    bool bBilinear = false;
    pixel_rows::Source src{};
    std::shared_ptr<const std::vector<uint16_t>> nextVisible;  // src.nextVisible's table, kept alive
    std::shared_ptr<const std::vector<uint16_t>> uniformRuns;  // src.uniformRuns's
    pixel_rows::Tint tint{};
    bool bOneColourRows = false;  // a clear, a solid quad, or a source one texel wide held upright
    Rect source;
    Vec2 origin;
    float dsdx = 0, dsdy = 0, dtdx = 0, dtdy = 0;
  };

  // Draws what has been collected and empties the list.
  void Flush();
  void HideCovered();
  void DrawRows(const Operation& operation, int rowBegin, int rowEnd) const;
  void DrawSpan(const Operation& operation, int y, float sRow, float tRow, Span span) const;
  // Whether the image's texels are all clear, all opaque or neither, remembered for each
  // version of it.
  pixel_rows::Coverage CoverageOf(const Image& image);

  RowBands bands;
  Image screen;
  Image* imageTarget = nullptr;
  uint8_t* pixels = nullptr;  // the target being drawn into
  int width = 0, height = 0;
  std::vector<Operation> operations;
  struct KnownCoverage {
    uint64_t version;
    pixel_rows::Coverage coverage;
    std::shared_ptr<const std::vector<uint16_t>> nextVisible;
    std::shared_ptr<const std::vector<uint16_t>> uniformRuns;
  };
  // What is known of this version of the image, its coverage at least.
  KnownCoverage& Known(const Image& image);
  // One of the image's tables, made when first wanted: the visible texels, for a large command
  // over an image that is neither clear nor opaque; the runs of equal texels, for a small image
  // drawn large and upright.
  using TableSlot = std::shared_ptr<const std::vector<uint16_t>> KnownCoverage::*;
  using TableMaker = std::vector<uint16_t> (*)(const uint8_t* pixels, int width, int height);
  std::shared_ptr<const std::vector<uint16_t>> Table(const Image& image, TableSlot slot, TableMaker make);
  std::unordered_map<uint64_t, KnownCoverage> coverages;  // by image Id
};

}  // namespace engine
