/*
 * Scrolls a label by a single number, `offset`, which the drag, the wheel and the glide change and
 * Place clamps and applies. A drag also measures the velocity that OnUpdate spends once the finger
 * is up. Place runs on every update as well, so a new text or window size is picked up without a
 * call.
 */
#include "game/ui/scrolling_text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"

namespace pixeltale {

namespace {
// Per second, how much of a flick's speed is left: it glides for about half a second.
constexpr float kGlideDecay = 0.004f;
}  // namespace

void ScrollingText::ScrollToTop() {
  offset = 0;
  velocity = 0;
  Place();
}

float ScrollingText::MaxOffset() const {
  engine::Label* text = label.Get();
  const auto* window = GetNode().GetComponent<engine::UiRect>();
  if (!text || !window) return 0;
  // A text 900 high in a window of 600 can move by 300; one that fits gives 0 and cannot move.
  return std::max(0.0f, text->Layout().size.y - window->Size().y);
}

float ScrollingText::ScreenToCanvas(float pixels) const {
  const auto* window = GetNode().GetComponent<engine::UiRect>();
  const engine::Canvas* canvas = window ? window->GetCanvas() : nullptr;
  // At a scale factor of 1.5, a move of 30 pixels is 20 canvas units.
  return canvas ? pixels / canvas->ScaleFactor() : pixels;
}

void ScrollingText::OnDragBegin(engine::PointerEvent&) {
  bDragging = true;
  velocity = 0;
}

void ScrollingText::OnDrag(engine::PointerEvent& event) {
  // Text follows the finger: moving up shows what lies further down.
  float step = ScreenToCanvas(event.delta.y);
  offset += step;
  float dt = GetWorld().GetClock().unscaledDeltaTime;
  // The latest step alone sets the speed; a frame without elapsed time keeps the previous one.
  if (dt > 0) velocity = step / dt;
  Place();
}

void ScrollingText::OnDragEnd(engine::PointerEvent&) { bDragging = false; }

void ScrollingText::OnUpdate() {
  const engine::Input& input = GetWorld().GetServices().input;
  engine::EventSystem& events = engine::EventSystem::Of(GetWorld());
  // The search climbs from the hovered node, so the wheel also works over a child of the window.
  if (float wheel = input.MouseWheelDelta(); wheel != 0)
    for (engine::Node* n = events.HoveredNode(engine::kMousePointerId); n; n = n->Parent())
      if (n == &GetNode()) {
        offset -= wheel * wheelStep;
        velocity = 0;
        break;
      }
  if (!bDragging && velocity != 0) {
    float dt = GetWorld().GetClock().unscaledDeltaTime;
    offset += velocity * dt;
    // The power makes the decay independent of frame rate: after half a second about 6% of the
    // speed is left. It never reaches zero by itself, hence the cut-off below.
    velocity *= std::pow(kGlideDecay, dt);
    if (std::abs(velocity) < 5) velocity = 0;
  }
  Place();
}

void ScrollingText::Place() {
  engine::Label* text = label.Get();
  const auto* window = GetNode().GetComponent<engine::UiRect>();
  if (!text || !window) return;
  float maxOffset = MaxOffset();
  // Reaching either end stops the glide, and this is tested before the clamp hides an overshoot.
  if (offset <= 0 || offset >= maxOffset) velocity = 0;
  offset = std::clamp(offset, 0.0f, maxOffset);
  // The content hangs from the window's top edge, as wide as the window less the thumb's room.
  engine::UiRect& content = text->GetUiRect();
  content.SetAnchors({0, 1}, {1, 1});
  content.SetPivot({0, 1});
  content.SetSizeDelta({-rightMargin, std::max(text->Layout().size.y, window->Size().y)});
  content.SetAnchoredPosition({0, offset});
  if (engine::UiRect* thumb = scrollThumb.Get()) {
    float height = window->Size().y;
    float total = height + maxOffset;
    thumb->GetNode().SetActive(maxOffset > 0);
    // With a window of 600 and a maximum offset of 600, the thumb is 300 high and travels 300, so
    // offset 300 puts it at -150. The minimum of 60 keeps it visible beside very long texts.
    float thumbHeight = std::max(60.0f, height * height / total);
    float travel = height - thumbHeight;
    thumb->SetSize({thumb->Size().x, thumbHeight});
    thumb->SetAnchoredPosition({thumb->AnchoredPosition().x, maxOffset > 0 ? -travel * offset / maxOffset : 0});
  }
}

}  // namespace pixeltale
