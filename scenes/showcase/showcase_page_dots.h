#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class PagedScrollView;
class UiImage;
}  // namespace engine

namespace pixeltale::showcase {

// A row of dots under a paged scroll view; the dot of the current page is lit.
class PageDots : public engine::Component {
 public:
  void Bind(engine::PagedScrollView& view, std::vector<engine::UiImage*> pageDots);

 private:
  void Light(int page);

  std::vector<engine::Handle<engine::UiImage>> dots;
};

}  // namespace pixeltale::showcase
