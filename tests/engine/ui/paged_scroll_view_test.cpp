#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/paged_scroll_view.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::Vec2;

// A 100 x 100 view of four pages in the middle of the screen.
class PagedScrollViewTest : public ui_testing::UiFixture {
 protected:
  PagedScrollViewTest() {
    auto& surface = AddImage("View", {0, 0}, {100, 100}, nullptr, engine::Color::Clear());
    view = &surface.GetNode().AddComponent<engine::PagedScrollView>();
    auto& content = World().CreateNode("Content", &surface.GetNode());
    content.AddComponent<engine::UiRect>();
    for (int i = 0; i < 4; ++i) AddImage("Page" + std::to_string(i), {0, 0}, {10, 10}, &content);
    view->onPageChanged.AddListener([this](int page) { changes.push_back(page); });
    Input().dragThreshold = 10;
  }

  // Drags from the view's centre by `distance` pixels in `steps` frames, then lifts.
  void Swipe(float distance, int steps) {
    Vec2 start = ScreenPoint({0, 0});
    Touch(0, start);
    for (int i = 1; i <= steps; ++i) Move(0, start + Vec2{distance * i / steps, 0});
    Lift(0, start + Vec2{distance, 0});
    Frames(30);  // the snap has ended
  }
  float PageOneLeftEdge() { return World().FindByName("Page1")->GetComponent<engine::UiRect>()->ScreenCorners()[0].x; }

  engine::PagedScrollView* view = nullptr;
  std::vector<int> changes;
};

TEST_F(PagedScrollViewTest, StartsOnTheStartingPageQuietlyAndStepsWithEvents) {
  view->SetStartingPage(2);
  Frames(1);
  EXPECT_EQ(view->CurrentPage(), 2);
  EXPECT_FLOAT_EQ(view->ScrollPosition(), 2);
  EXPECT_NEAR(PageOneLeftEdge(), 50 - 100, 0.01) << "page 2 fills the view, page 1 lies left of it";

  view->NextPage();
  EXPECT_EQ(changes, (std::vector<int>{3})) << "told as soon as the move starts";
  EXPECT_TRUE(view->IsSnapping());
  Frames(30);
  EXPECT_FLOAT_EQ(view->ScrollPosition(), 3);
  view->NextPage();
  view->PreviousPage();
  view->PreviousPage();
  Frames(30);
  EXPECT_EQ(changes, (std::vector<int>{3, 2, 1})) << "no step past the last page";
  EXPECT_FLOAT_EQ(view->ScrollPosition(), 1);

  view->SetStartingPage(9);
  EXPECT_EQ(view->CurrentPage(), 3) << "a starting page beyond the last means the last";
  EXPECT_EQ(changes.size(), 3u);
}

TEST_F(PagedScrollViewTest, SwipesTurnByDistanceOrSpeed) {
  Frames(1);
  Swipe(-30, 3);  // fast: 600 pixels a second
  EXPECT_EQ(view->CurrentPage(), 1);
  Swipe(-30, 30);  // slow and short: back to where it was
  EXPECT_EQ(view->CurrentPage(), 1);
  Swipe(-70, 70);  // slow but past half a page
  EXPECT_EQ(view->CurrentPage(), 2);
  Swipe(40, 2);  // fast the other way
  EXPECT_EQ(view->CurrentPage(), 1);
  EXPECT_EQ(changes, (std::vector<int>{1, 2, 1}));
  EXPECT_FLOAT_EQ(view->ScrollPosition(), 1);

  view->GoToPage(0, false);
  Swipe(60, 60);  // past the first page: it follows at half speed and springs back
  EXPECT_EQ(view->CurrentPage(), 0);
  EXPECT_FLOAT_EQ(view->ScrollPosition(), 0);
}

}  // namespace
