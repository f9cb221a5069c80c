#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/camera_drawable.h"

namespace engine {

class Image;
class World;

enum class CameraClear { SolidColor, Nothing };

// An orthographic view of the world from its node's position (rotation and scale of the node
// are ignored). Draws into the screen, or into `targetImage` when one is set, in ascending
// `depth` order; screen coordinates are pixels with the origin at the bottom-left.
class Camera : public Component {
 public:
  float orthographicSize = 5;  // half the visible height, in world units
  float depth = 0;
  CameraClear clearFlags = CameraClear::SolidColor;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
  uint32_t cullingMask = 0xFFFFFFFFu;  // bit n: draws drawables of layer n
  Rect viewport{0, 0, 1, 1};           // fraction of the target, bottom-left origin
  // When set, the camera renders into this image instead of the screen; an interface image or
  // a sprite over the same image shows the result.
  std::shared_ptr<Image> targetImage;

  // Pixel size of what the camera draws into: the target image, else the screen.
  int TargetWidth() const;
  int TargetHeight() const;
  // The viewport in target pixels.
  Rect PixelRect() const;
  float Aspect() const;
  float PixelsPerUnit() const;

  Vec2 WorldToScreenPoint(Vec2 world) const;
  Vec2 ScreenToWorldPoint(Vec2 screen) const;
  // The world rectangle the camera sees.
  Rect WorldView() const;
  CameraView View() const;

  bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

  // The enabled camera on a node tagged "MainCamera", else null.
  static Camera* Main(const World& world);
};

}  // namespace engine
