#pragma once

#include "engine/core/math.h"

namespace engine {

class Image;

// One textured, tinted quad in target pixels (origin bottom-left). Glyphs, sprites and
// interface images all arrive as these.
struct DrawCommand {
  const Image* image = nullptr;   // null: a solid quad in `tint`
  Rect source;                    // pixels of the image, bottom-left origin
  Vec2 corners[4];                // target positions of the source's bottom-left, bottom-right,
                                  // top-right and top-left corners
  Color tint = Color::White();    // multiplies the image colour
  bool bClip = false;             // when set, nothing outside `clip` (target pixels) is drawn
  Rect clip;
};

// The drawing seam to a backend: software rasteriser (headless, screenshots), SDL's renderer.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  // Starts drawing into the screen (target null) or into an image (render to texture).
  virtual void BeginTarget(Image* target, int width, int height) = 0;
  virtual void Clear(Color color, const Rect* viewport = nullptr) = 0;
  virtual void Draw(const DrawCommand& command) = 0;
  // Finishes the current target; an image target receives the drawn pixels.
  virtual void EndTarget() = 0;
};

}  // namespace engine
