/*
 * Shows a row of pages and moves it by dragging or by an animated snap. The float position,
 * counted in pages, is where the content stands, while currentPage is the page it rests on or
 * heads for; ArrangeLayout turns position into rectangles. Drags and tweens both write position,
 * so starting a drag kills the running tween. Releasing picks a target and goes through GoToPage,
 * which starts the snap and reports a changed page.
 */
#include "engine/ui/paged_scroll_view.h"

#include <cmath>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/ui_mask.h"
#include "engine/ui/ui_rect.h"

namespace engine {

namespace {
// How far back the release speed is measured.
constexpr double kSpeedWindowSeconds = 0.1;
}  // namespace

// ArrangeLayout and OnDrag use the view's UiRect without a null check, so it has to exist from
// here on.
void PagedScrollView::OnCreate() {
  if (!GetNode().GetComponent<UiRect>()) GetNode().AddComponent<UiRect>();
  if (!GetNode().GetComponent<UiMask>()) GetNode().AddComponent<UiMask>();
}

void PagedScrollView::OnStart() {
  bStarted = true;
  PlaceAt(startingPage);
}

// A snap cut short counts as finished, because currentPage already holds its target. Clearing
// bDragging makes the rest of an interrupted drag be ignored.
void PagedScrollView::OnDisable() {
  GetWorld().GetTweens().Kill(*this);
  bDragging = false;
  position = static_cast<float>(currentPage);
}

Node* PagedScrollView::Content() const { return GetNode().Child(0); }

// Counts with the same test ArrangeLayout uses to place pages. If the two differed, the clamped
// page numbers would not match the slots.
int PagedScrollView::PageCount() const {
  const Node* content = Content();
  if (!content) return 0;
  int count = 0;
  for (int i = 0; i < content->ChildCount(); ++i)
    if (const Node* page = content->Child(i); page->ActiveSelf() && page->GetComponent<UiRect>()) ++count;
  return count;
}

float PagedScrollView::PageStride() const {
  const UiRect* rect = GetNode().GetComponent<UiRect>();
  return (rect ? rect->Size().x : 0) + pageSpacing;
}

bool PagedScrollView::IsSnapping() const { return GetWorld().GetTweens().IsTweening(*this); }

void PagedScrollView::SetStartingPage(int page) {
  startingPage = page;
  if (bStarted) PlaceAt(page);
}

void PagedScrollView::PlaceAt(int page) {
  GetWorld().GetTweens().Kill(*this);
  // The inner maximum keeps the range valid with no pages, giving page 0. With three pages, a
  // request for 7 gives 2.
  currentPage = std::clamp(page, 0, std::max(0, PageCount() - 1));
  position = static_cast<float>(currentPage);
  ArrangeLayout();
}

void PagedScrollView::GoToPage(int page, bool bAnimate) {
  int target = std::clamp(page, 0, std::max(0, PageCount() - 1));
  bool bChanged = target != currentPage;
  currentPage = target;
  if (bAnimate) {
    SnapTo(target);
  } else {
    GetWorld().GetTweens().Kill(*this);
    position = static_cast<float>(target);
    ArrangeLayout();
  }
  // Comes last, so a listener already sees the new currentPage and may itself call GoToPage.
  if (bChanged) onPageChanged.Invoke(target);
}

// Starts from wherever position is now, so a release in mid-drag continues without a jump. Each
// tween step lays the pages out again.
void PagedScrollView::SnapTo(int page) {
  TweenRunner& tweens = GetWorld().GetTweens();
  tweens.Kill(*this);
  if (position == static_cast<float>(page)) return;
  tweens
      .To<float>(
          *this, [this] { return position; },
          [this](float value) {
            position = value;
            ArrangeLayout();
          },
          static_cast<float>(page), snapSeconds)
      .SetEase(snapEase)
      .SetUnscaled(true);
}

// With a width of 300 and a spacing of 20 the stride is 320: pages stand at 0, 320 and 640, the
// content is 940 wide, and position 1.5 shifts it by -480. Inactive children and those without a
// UiRect take no slot.
void PagedScrollView::ArrangeLayout() {
  Node* content = Content();
  UiRect* contentRect = content ? content->GetComponent<UiRect>() : nullptr;
  if (!contentRect) return;
  float width = GetNode().GetComponent<UiRect>()->Size().x;
  float stride = width + pageSpacing;
  int count = 0;
  for (int i = 0; i < content->ChildCount(); ++i) {
    Node* page = content->Child(i);
    UiRect* rect = page->GetComponent<UiRect>();
    if (!page->ActiveSelf() || !rect) continue;
    rect->SetAnchors({0, 0}, {0, 1});
    rect->SetPivot({0, 0.5f});
    rect->SetSizeDelta({width, 0});
    rect->SetAnchoredPosition({count * stride, 0});
    ++count;
  }
  contentRect->SetAnchors({0, 0}, {0, 1});
  contentRect->SetPivot({0, 0.5f});
  // There is one gap fewer than pages; without any page the result would be negative, hence the
  // maximum.
  contentRect->SetSizeDelta({std::max(0.0f, count * stride - pageSpacing), 0});
  contentRect->SetAnchoredPosition({-position * stride, 0});
}

void PagedScrollView::OnDragBegin(PointerEvent&) {
  GetWorld().GetTweens().Kill(*this);
  bDragging = true;
  samples.clear();
  samples.emplace_back(GetWorld().GetClock().unscaledTime, position);
}

void PagedScrollView::OnDrag(PointerEvent& event) {
  if (!bDragging) return;
  float stride = PageStride();
  if (stride <= 0) return;
  // The finger's movement in the view's own units, whatever the canvas scale.
  Affine2 toScreen = GetNode().GetComponent<UiRect>()->LocalToScreen();
  // Becomes a fraction of a page: at a canvas scale of 2, -64 pixels are -32 units, or -0.1 pages
  // at a stride of 320. Subtracting it below raises position, so a finger moving left brings in
  // the next page.
  float moved = toScreen.Inverse().ApplyVector(event.delta).x / stride;
  float last = static_cast<float>(std::max(0, PageCount() - 1));
  // Past the first or last page the pages follow the finger at half speed.
  if (position - moved < 0 || position - moved > last) moved *= 0.5f;
  position -= moved;
  double now = GetWorld().GetClock().unscaledTime;
  // Old samples are dropped afterwards, but two remain, so a slow frame still leaves a pair to
  // measure speed from.
  samples.emplace_back(now, position);
  while (samples.size() > 2 && now - samples.front().first > kSpeedWindowSeconds) samples.pop_front();
  ArrangeLayout();
}

void PagedScrollView::OnDragEnd(PointerEvent&) {
  if (!bDragging) return;
  bDragging = false;
  float velocity = 0;  // pages a second
  if (samples.size() >= 2) {
    double seconds = samples.back().first - samples.front().first;
    if (seconds > 0) velocity = static_cast<float>((samples.back().second - samples.front().second) / seconds);
  }
  int target = static_cast<int>(std::lround(position));
  // Multiplying by the stride turns pages a second into canvas units. At stride 320, 1.5 pages a
  // second is 480, above the default 400: from position 1.2 it goes to page 2 forwards and page 1
  // backwards. GoToPage clamps targets beyond the ends.
  if (std::fabs(velocity) * PageStride() >= swipeSpeed)
    target = velocity > 0 ? static_cast<int>(std::floor(position)) + 1 : static_cast<int>(std::ceil(position)) - 1;
  GoToPage(target);
}

}  // namespace engine
