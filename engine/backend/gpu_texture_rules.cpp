#include "engine/backend/gpu_texture_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/render/image.h"

namespace engine {

namespace {
// The first pixel whose centre lies at or beyond v, the rule the software rasteriser uses too.
int FirstCentreFrom(float v) { return static_cast<int>(std::ceil(v - 0.5f)); }
}  // namespace

RectInt CoveredPixels(const Rect& area, int targetWidth, int targetHeight) {
  int x0 = std::max(0, FirstCentreFrom(area.x)), x1 = std::min(targetWidth, FirstCentreFrom(area.XMax()));
  int y0 = std::max(0, FirstCentreFrom(area.y)), y1 = std::min(targetHeight, FirstCentreFrom(area.YMax()));
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

RectInt RegionToUpload(const Image& image, uint64_t heldVersion) {
  // The applied region covers one Apply only; after several, everything may have changed.
  RectInt region = image.Version() == heldVersion + 1 ? image.AppliedRegion() : RectInt{0, 0, image.Width(), image.Height()};
  int x0 = std::clamp(region.x, 0, image.Width()), x1 = std::clamp(region.x + region.width, 0, image.Width());
  int y0 = std::clamp(region.y, 0, image.Height()), y1 = std::clamp(region.y + region.height, 0, image.Height());
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
