/*
 * Maps a world rectangle to target pixels through the pass's worldToTarget.
 */
#include "engine/render/camera_drawable.h"

#include "engine/render/bounds.h"

namespace engine {

Rect CameraView::ToTarget(const Rect& worldRect) const { return TransformedBounds(worldToTarget, worldRect); }

}  // namespace engine
