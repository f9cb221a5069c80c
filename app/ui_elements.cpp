/*
 * Lists the UI controls that can be seen on screen and finds one by its text. ActiveUiElements
 * goes through the canvases, and for each a Walk descends the node tree, passing down a window:
 * the screen area still showing, which every active mask on the way narrows. A control is recorded
 * when its box, cut to that window, keeps at least a pixel each way and its canvas group alpha is
 * above zero. FindUiElement then searches that list in order.
 */
#include "app/ui_elements.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/text/rich_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_mask.h"
#include "engine/ui/ui_rect.h"

namespace pixeltale {

namespace {

engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b) {
  float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  float xMax = std::min(a.XMax(), b.XMax()), yMax = std::min(a.YMax(), b.YMax());
  // Without the clamp, rectangles that miss each other would get a negative size: x spans 0 to 10
  // and 20 to 30 give x 20, xMax 10 and width 0.
  return {x, y, std::max(0.0f, xMax - x), std::max(0.0f, yMax - y)};
}

// A rotated or mirrored control has its corners in no fixed order, so both extremes are taken over
// all four.
engine::Rect BoxOf(const std::array<engine::Vec2, 4>& corners) {
  float x = corners[0].x, y = corners[0].y, xMax = x, yMax = y;
  for (const engine::Vec2& c : corners) {
    x = std::min(x, c.x), y = std::min(y, c.y);
    xMax = std::max(xMax, c.x), yMax = std::max(yMax, c.y);
  }
  return {x, y, xMax - x, yMax - y};
}

std::string FirstLabelText(const engine::Node& node) {
  // An active label on the node itself ends the search even when its text is empty; children are
  // searched depth first only without one.
  if (const auto* label = node.GetComponent<engine::Label>(); label && label->IsActiveAndEnabled())
    return label->bRichText ? engine::StripRichText(label->text) : label->text;
  for (int i = 0; i < node.ChildCount(); ++i)
    if (const engine::Node* child = node.Child(i); child->ActiveInHierarchy())
      if (std::string text = FirstLabelText(*child); !text.empty()) return text;
  return "";
}

struct Walk {
  const engine::Affine2& worldToScreen;
  std::vector<UiElement>& out;

  // The window is passed by value, so a mask narrows it for this node and its descendants but not
  // for siblings.
  void Visit(engine::Node& node, engine::Rect window) {
    if (!node.ActiveInHierarchy() || node.IsDestroying()) return;
    if (const auto* mask = node.GetComponent<engine::UiMask>(); mask && mask->IsActiveAndEnabled())
      window = Intersect(window, mask->TargetRect(worldToScreen * node.WorldMatrix()));
    const auto* control = node.GetComponent<engine::Selectable>();
    const auto* rect = node.GetComponent<engine::UiRect>();
    if (control && rect && control->IsActiveAndEnabled()) {
      engine::Rect box = BoxOf(rect->ScreenCorners());
      engine::Rect visible = Intersect(box, window);
      if (visible.width >= 1 && visible.height >= 1 && engine::CanvasGroup::StateAt(node).alpha > 0)
        out.push_back({engine::Handle<engine::Node>(&node), node.Name(), FirstLabelText(node), box, visible,
                       control->IsInteractable()});
    }
    for (int i = 0; i < node.ChildCount(); ++i) Visit(*node.Child(i), window);
  }
};

}  // namespace

std::vector<UiElement> ActiveUiElements(engine::World& world) {
  std::vector<engine::Canvas*> canvases = engine::EventSystem::Of(world).CanvasesTopmostFirst();
  std::vector<UiElement> out;
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    engine::Canvas& canvas = **it;
    // Laid out first, because the walk reads the controls' screen corners.
    canvas.UpdateLayout();
    engine::Affine2 worldToScreen = canvas.WorldToScreen();
    Walk{worldToScreen, out}.Visit(canvas.GetNode(), canvas.ScreenArea());
  }
  return out;
}

// The result points into the caller's vector, so it lasts only until that vector changes or is
// destroyed.
const UiElement* FindUiElement(const std::vector<UiElement>& elements, const std::string& text) {
  for (const UiElement& element : elements)
    if (element.name == text || element.label == text) return &element;
  return nullptr;
}

}  // namespace pixeltale
