#pragma once

#include "engine/render/image.h"
#include "engine/render/render_backend.h"
#include "engine/render/row_bands.h"

namespace engine {

// Draws into CPU images: the screen is an image of its own, render targets are drawn in place.
// Straight alpha blended "over" the target, texels tinted by multiplication, point or bilinear
// sampling as each source image's filter says. A command's corners are taken as a
// parallelogram (what transforms of rectangles produce): the first, second and fourth corner
// fix the mapping, and a pixel is drawn when its centre lies inside. Large commands are shared
// out to a few threads by bands of rows; the pixels come out the same as on one thread.
class SoftwareRasterizer : public RenderBackend {
 public:
  // Threads to share large commands among; 0 picks by the machine's cores.
  explicit SoftwareRasterizer(int threads = 0) : bands(threads) {}

  void BeginTarget(Image* target, int width, int height) override;
  void Clear(Color color, const Rect* viewport = nullptr) override;
  void Draw(const DrawCommand& command) override;
  void EndTarget() override;

  // The latest screen frame.
  const Image& Screen() const { return screen; }

 private:
  // Runs job over rows [rowBegin, rowEnd), shared out when `pixels` makes it worth it.
  void RunRows(int rowBegin, int rowEnd, int64_t pixels, const RowBands::Job& job);

  RowBands bands;
  Image screen;
  Image* imageTarget = nullptr;
  uint8_t* pixels = nullptr;  // the target being drawn into
  int width = 0, height = 0;
};

}  // namespace engine
