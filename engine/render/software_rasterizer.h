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
    uint32_t colour = 0;
    const Image* image = nullptr;  // null: a solid quad in `tint`
    bool bBilinear = false;
    pixel_rows::Source src{};
    std::shared_ptr<const std::vector<uint16_t>> nextVisible;  // src.nextVisible's table, kept alive
    pixel_rows::Tint tint{};
    Rect source;
    Vec2 origin;
    float dsdx = 0, dsdy = 0, dtdx = 0, dtdy = 0;
  };

  // Draws what has been collected and empties the list.
  void Flush();
  void HideCovered();
  void DrawRows(const Operation& operation, int rowBegin, int rowEnd) const;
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
    std::shared_ptr<const std::vector<uint16_t>> nextVisible;  // made when first wanted
  };
  // The image's table of visible texels, for a large command over an image that is neither clear
  // nor opaque.
  std::shared_ptr<const std::vector<uint16_t>> NextVisibleTexels(const Image& image);
  std::unordered_map<uint64_t, KnownCoverage> coverages;  // by image Id
};

}  // namespace engine
