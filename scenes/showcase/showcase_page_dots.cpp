/*
 * Keeps a row of dots in step with a paged view: Bind lights the starting page's dot, then a
 * listener relights the row on each page change.
 */
#include "scenes/showcase/showcase_page_dots.h"

#include "engine/ui/paged_scroll_view.h"
#include "engine/ui/ui_image.h"

namespace pixeltale::showcase {

void PageDots::Bind(engine::PagedScrollView& view, std::vector<engine::UiImage*> pageDots) {
  dots.assign(pageDots.begin(), pageDots.end());
  // A handle, so a page change after this component is gone is ignored.
  engine::Handle<PageDots> self(this);
  view.onPageChanged.AddListener([self](int page) {
    if (self) self->Light(page);
  });
  Light(view.StartingPage());
}

void PageDots::Light(int page) {
  for (size_t i = 0; i < dots.size(); ++i)
    if (engine::UiImage* dot = dots[i].Get()) dot->color = engine::Color(1, 1, 1, static_cast<int>(i) == page ? 0.95f : 0.3f);
}

}  // namespace pixeltale::showcase
