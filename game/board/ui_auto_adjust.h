#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class CanvasScaler;
class Node;
class UiRect;
}  // namespace engine

namespace pixeltale {

// Base of the controllers that own a full-screen interface: picks how the canvases scale for
// the screen and docks chosen elements to the edges of the safe area before the scene starts.
class UIAutoAdjust : public engine::Behaviour {
 public:
  std::vector<engine::Handle<engine::CanvasScaler>> uiCanvasScaler;
  std::vector<engine::Handle<engine::UiRect>> leftUserInterfaseList;
  std::vector<engine::Handle<engine::UiRect>> topUserInterfaseList;
  std::vector<engine::Handle<engine::UiRect>> rightUserInterfaseList;
  std::vector<engine::Handle<engine::UiRect>> bottomUserInterfaseList;
  engine::Vec2 safeAnchorMin;
  engine::Vec2 safeAnchorMax{1, 1};

  void RepostionUI();
  // Docks each child of `container` whose anchors both lie on an edge of it to that edge (a
  // corner to both), so a row of controls along the screen's edge keeps clear of a notch.
  void DockChildrenAtEdges(const engine::Node& container);

 protected:
  // Builders fill the lists after the component is created, so the adjustment runs when the
  // scene starts, before the controller's own start.
  void OnStart() final;
  virtual void OnControllerStart() {}
};

}  // namespace pixeltale
