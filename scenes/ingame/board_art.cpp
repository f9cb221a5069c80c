#include "scenes/ingame/board_art.h"

#include <cmath>

namespace pixeltale::art {

namespace {
constexpr engine::Color32 kLight{255, 255, 255, 70};
constexpr engine::Color32 kShade{20, 24, 40, 60};
constexpr engine::Color32 kSheen{255, 255, 255, 40};
constexpr engine::Color32 kNone{0, 0, 0, 0};

// A soft bevel: light along the top and left edges, shade along the bottom and right.
engine::Color32 Bevel(int x, int y, int side) {
  if (y == side - 1 || x == 0) return kLight;
  if (y == 0 || x == side - 1) return kShade;
  return kNone;
}
}  // namespace

std::vector<engine::Image> CellPatterns(int side) {
  std::vector<engine::Image> patterns;
  for (int variant = 0; variant < 4; ++variant) {
    engine::Image pattern(side, side);
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) {
        engine::Color32 pixel = Bevel(x, y, side);
        if (pixel.a == 0) {
          switch (variant) {
            case 1:  // a small highlight near the top-left corner
              if ((x == 2 || x == 3) && (y == side - 3 || y == side - 4)) pixel = kLight;
              break;
            case 2:  // a diagonal sheen
              if (x == y && x > 1 && x < side - 2) pixel = kSheen;
              break;
            case 3:  // a soft shade in the lower right corner
              if (x >= side - 4 && y <= 3 && x - y >= side - 4) pixel = kSheen;
              break;
            default:
              break;
          }
        }
        pattern.SetPixel(x, y, pixel);
      }
    pattern.Apply();
    patterns.push_back(std::move(pattern));
  }
  return patterns;
}

}  // namespace pixeltale::art
