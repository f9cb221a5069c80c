#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_event.h"

namespace engine {
class Label;
class UiRect;
}  // namespace engine

namespace pixeltale {

// A long text read through a window: dragged up and down with a finger (gliding on after a
// flick) or turned with the mouse wheel, never past its first or last line. Sits on the
// window's node, which masks the text and takes the pointers; the label's node is the content.
class ScrollingText : public engine::Behaviour,
                      public engine::DragBeginListener,
                      public engine::DragListener,
                      public engine::DragEndListener {
 public:
  engine::Handle<engine::Label> label;
  // Optional: a thumb on the window's right edge showing where the shown part lies.
  engine::Handle<engine::UiRect> scrollThumb;
  float wheelStep = 120;  // canvas units per wheel notch
  float rightMargin = 28;  // canvas units kept clear of text for the thumb

  // Back to the first line, for a new text.
  void ScrollToTop();
  // Canvas units from the top of the text to the top of the window.
  float Offset() const { return offset; }
  float MaxOffset() const;

  void OnDragBegin(engine::PointerEvent& event) override;
  void OnDrag(engine::PointerEvent& event) override;
  void OnDragEnd(engine::PointerEvent& event) override;

 protected:
  void OnUpdate() override;

 private:
  float ScreenToCanvas(float pixels) const;
  void Place();

  float offset = 0;
  float velocity = 0;  // canvas units per second, after a flick
  bool bDragging = false;
};

}  // namespace pixeltale
