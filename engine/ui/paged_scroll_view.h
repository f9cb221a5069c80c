#pragma once

#include <deque>
#include <utility>

#include "engine/core/behaviour.h"
#include "engine/core/ease.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_event.h"
#include "engine/ui/ui_layout_controller.h"

namespace engine {

class Node;

// A horizontal row of pages seen one at a time through the view's rectangle, which clips them.
// The view's first child is the content; the content's active children are the pages, each
// sized to the view and laid out left to right. A swipe (a drag past the drag threshold) moves
// the pages with the finger and snaps to a page on release: the next one in the swipe's
// direction when released fast enough, else the nearest. Steps animate the same way.
// Put a raycast target on the view (an image, transparent if need be) so swipes that start
// between the pages' own controls reach it.
class PagedScrollView : public Behaviour,
                        public UiLayoutController,
                        public DragBeginListener,
                        public DragListener,
                        public DragEndListener {
 public:
  // Called with the 0-based page whenever the page the view is on or heading to changes.
  UiEvent<int> onPageChanged;
  float pageSpacing = 0;        // canvas units between two pages
  float snapSeconds = 0.3f;
  Ease snapEase = Ease::OutCubic;
  // A release at this speed (canvas units a second) or faster turns the page.
  float swipeSpeed = 400;

  Node* Content() const;
  int PageCount() const;
  int CurrentPage() const { return currentPage; }
  int StartingPage() const { return startingPage; }
  // The page shown first. It is placed at once, without an event, before the first frame or
  // right away once running; a page beyond the last one means the last one.
  void SetStartingPage(int page);
  // Moves to a page (clamped), animated or at once; tells the listeners when it changes.
  void GoToPage(int page, bool bAnimate = true);
  void NextPage() { GoToPage(currentPage + 1); }
  void PreviousPage() { GoToPage(currentPage - 1); }
  // Where the content stands, in pages: 1.5 is halfway between the second and third page.
  float ScrollPosition() const { return position; }
  bool IsSnapping() const;

  void ArrangeLayout() override;
  void OnDragBegin(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnDragEnd(PointerEvent& event) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  float PageStride() const;
  void PlaceAt(int page);
  void SnapTo(int page);

  int startingPage = 0;
  int currentPage = 0;
  float position = 0;
  bool bStarted = false;
  bool bDragging = false;
  std::deque<std::pair<double, float>> samples;  // (real time, position) during a drag
};

}  // namespace engine
