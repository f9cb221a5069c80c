// The chapter camera: its size for the screen and the player's sideways drag.
#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_rect.h"
#include "game/board/canvas_manager.h"
#include "game/story/chapter.h"
#include "game/story/story_camera.h"

namespace pixeltale {

namespace {
// A touchPos of (0, 0) means no drag is in progress; MoveDrag compares its squared length with
// this.
constexpr float kNoDragSquared = 1e-10f;
}

void Chapter::FitCameraSize() {
  engine::Camera* camera = MainCamera();
  if (!camera || !canvasRT || !canvasManager) return;
  camera->orthographicSize = StoryCameraSize(canvasRT->Size().y, canvasManager->anchorScaleY, canvasManager->newY,
                                             camera->orthographicSize);
}

void Chapter::DragCamera() {
  auto& input = GetWorld().GetServices().input;
  auto& events = engine::EventSystem::Of(GetWorld());
  // A second finger pauses the drag: the camera stays put and the anchor is kept.
  if (input.TouchCount() >= 2) return;
  if (input.TouchCount() == 1) {
    const engine::Touch& touch = input.GetTouch(0);
    switch (touch.phase) {
      case engine::TouchPhase::Began:
        // A press that lands on a UI element doesn't begin a drag.
        if (!events.IsPointerOverElement(touch.fingerId)) BeginDrag(touch.position);
        break;
      case engine::TouchPhase::Moved:
      case engine::TouchPhase::Stationary: MoveDrag(touch.position); break;
      case engine::TouchPhase::Ended: touchPos = {0, 0}; break;
      case engine::TouchPhase::Canceled: break;
    }
    return;
  }
  if (input.MouseButtonDown(0)) {
    if (!events.IsPointerOverElement(engine::kMousePointerId)) BeginDrag(input.MousePosition());
  } else if (input.MouseButtonHeld(0)) {
    MoveDrag(input.MousePosition());
  } else if (input.MouseButtonUp(0)) {
    touchPos = {0, 0};
  }
}

// Keeps the press point and the camera's place at that moment. MoveDrag measures from these two
// rather than from the last frame, so rounding doesn't build up.
void Chapter::BeginDrag(engine::Vec2 position) {
  engine::Camera* camera = MainCamera();
  if (!camera) return;
  touchPos = position;
  cameraPos = camera->GetNode().LocalPosition();
  if (_optionToggle) _optionToggle->SetIsOn(false);
}

void Chapter::MoveDrag(engine::Vec2 position) {
  engine::Camera* camera = MainCamera();
  if (!camera || touchPos.x * touchPos.x + touchPos.y * touchPos.y < kNoDragSquared) return;
  engine::Node& view = camera->GetNode();
  // Pulling the pointer from x 500 to 300 moves the camera 2 units right, so the picture follows
  // the finger.
  view.SetLocalPosition({cameraPos.x + (touchPos.x - position.x) * kDragUnitsPerPixel, cameraPos.y, cameraPos.z});
  const float x = view.Position().x;
  const float clamped = CameraRange().Clamp(x);
  // The limits are in world space, while the move above is local. The anchor isn't shifted at a
  // limit: after overshooting by 1 unit the pointer must come back 100 pixels before the camera
  // moves.
  if (clamped != x) SetCameraX(clamped);
}

}  // namespace pixeltale
