/*
 * Measures the hub's panels and room on several screen shapes and checks that nothing overlaps,
 * sticks out or leaves a gap. The fixture starts a headless app in the size given by the test
 * parameter, loads the hub as a returning player and opens its main menu. Two tests turn panel
 * nodes into screen rectangles and compare them; the third compares sprite bounds with the
 * camera's view in world units. Panels slide and fade, so frames have to pass before a
 * measurement.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_rect.h"
#include "game/board/board_screen_rects.h"
#include "game/menus/dreamy.h"
#include "game/menus/main.h"
#include "game/menus/main_ui.h"
#include "tests/scenes/menus/menu_test_support.h"
#include "tests/support/headless_app.h"

namespace {

// A node without a UiRect gives a default rectangle, so a helper call on the wrong node ends in a
// failed comparison and not in a null access.
engine::Rect ScreenRect(const engine::Node& node) {
  const auto* rect = node.GetComponent<engine::UiRect>();
  return rect ? pixeltale::UiScreenRect(*rect) : engine::Rect{};
}

// Half a pixel of slack for the rounding of scaled canvases.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  // With an outer left edge at 100, an inner edge at 99.6 still passes and one at 99.4 fails.
  constexpr float kSlack = 0.5f;
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.XMax() <= outer.XMax() + kSlack &&
         inner.YMax() <= outer.YMax() + kSlack;
}

// The last two numbers are width and height, not the far corner.
std::string Describe(const engine::Rect& r) {
  return "[" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + ", " +
         std::to_string(r.height) + "]";
}

struct Screen {
  int width, height;
};

struct HubPanelsLayoutTest : ::testing::TestWithParam<Screen> {
  // Config runs while app is still being built, so it may use GetParam, which belongs to the base
  // class, but must not touch app or menu.
  HubPanelsLayoutTest() : app(Config()) {
    menu_testing::StartAsReturningPlayer(app);
    app.World().LoadSceneNow("Main");
    app.Frames(60);
    menu = app.World().FindByType<pixeltale::MainUI>();
    menu->_mainToggle->SetIsOn(true);
    app.Frames(30);
  }
  engine::HeadlessConfig Config() const {
    engine::HeadlessConfig config;
    config.width = GetParam().width;
    config.height = GetParam().height;
    return config;
  }
  testing_support::HeadlessApp app;
  pixeltale::MainUI* menu = nullptr;
};

// Every card of both story pages stands clear of the title and the page buttons, keeps its
// new-episode star inside the frame that is drawn over it, and the book's caption inside the book.
TEST_P(HubPanelsLayoutTest, StoryMenuCardsKeepClearOfEachOtherAndKeepTheirMarksInside) {
  menu->_dreamyToggle->SetIsOn(true);
  app.Frames(40);
  auto& dreamy = *app.World().FindByType<pixeltale::Dreamy>();
  const engine::Node& board = *dreamy.boardList[0];
  // Measured once on the first page and used for both, which relies on the title and the page
  // buttons staying in place while the cards change.
  const std::vector<engine::Rect> fixed{ScreenRect(*board.Find("Title")), ScreenRect(dreamy.prevButton->GetNode()),
                                        ScreenRect(dreamy.nextButton->GetNode())};
  for (int page = 0; page < 2; ++page) {
    SCOPED_TRACE(page);
    // The second page is reached through the button event, and its cards are measured after 40
    // frames, when the page change has come to rest.
    if (page == 1) {
      dreamy.NextButtonEvent();
      app.Frames(40);
    }
    // Pages count from 0 and node names from 1, so page 0 reads "Part1/Content" and page 1 reads
    // "Part2/Content".
    const engine::Node& content = *board.Find("Part" + std::to_string(page + 1) + "/Content");
    std::vector<engine::Rect> cards;
    for (int i = 0; i < content.ChildCount(); ++i) {
      const engine::Node* card = content.Child(i);
      // Children without a button are not episode or book cards and are left out of the checks and
      // of the count.
      if (!card->GetComponent<engine::Button>()) continue;
      SCOPED_TRACE(card->Name());
      const engine::Rect area = ScreenRect(*card);
      for (const engine::Rect& other : fixed) EXPECT_FALSE(area.Overlaps(other)) << Describe(area) << " " << Describe(other);
      // Comparing with the cards seen so far covers each pair once: 8 cards make 28 comparisons.
      for (const engine::Rect& other : cards) EXPECT_FALSE(area.Overlaps(other));
      for (const char* mark : {"NewMarker", "Caption", "Number", "Icon"}) {
        // Not every card has to carry these marks, so a missing one is passed over; a mark that is
        // present must lie inside its card.
        if (const engine::Node* part = card->Find(mark)) {
          EXPECT_TRUE(Inside(ScreenRect(*part), area)) << mark;
        }
      }
      cards.push_back(area);
    }
    // Without the count, a page whose cards were not found would pass, since the loop would have
    // nothing to compare.
    EXPECT_EQ(cards.size(), page == 0 ? 8u : 7u);
  }
}

// The journey card holds its icon and title: nothing hangs over its edge onto the hub's title.
TEST_P(HubPanelsLayoutTest, JourneyCardHoldsItsIconTitleAndSizeButtons) {
  menu->_journyToggle->SetIsOn(true);
  app.Frames(40);
  const engine::Node& card = *menu->journy->boardList[0];
  const engine::Rect area = ScreenRect(card);
  std::vector<engine::Rect> parts;
  for (const char* name : {"Icon", "Title", "Normal10Button", "Normal15Button", "Normal20Button"}) {
    SCOPED_TRACE(name);
    const engine::Node* part = card.Find(name);
    // Unlike the marks on the story cards, these five parts are required, and a missing one ends
    // the test before it is measured.
    ASSERT_NE(part, nullptr);
    const engine::Rect rect = ScreenRect(*part);
    EXPECT_TRUE(Inside(rect, area)) << Describe(rect) << " in " << Describe(area);
    for (const engine::Rect& other : parts) EXPECT_FALSE(rect.Overlaps(other));
    parts.push_back(rect);
  }
}

// At home the room's wall and floor reach every edge of the screen with the whole cabinet in
// view, and the stage list's area, which lies to the left of the room, stays out of sight.
TEST_P(HubPanelsLayoutTest, RoomReachesEveryEdgeOfTheScreenWithTheCabinetWhole) {
  const engine::Camera& camera = *app.World().FindByType<pixeltale::Main>()->mainCamera;
  const float halfHeight = camera.orthographicSize;
  // An orthographic size is half the height of the view in world units. The multiplication comes
  // first on purpose: it makes the division a float one, where 1080 / 1920 in integers would give
  // 0. On that screen the half width is 0.5625 of the half height.
  const float halfWidth = halfHeight * GetParam().width / GetParam().height;
  const float middle = camera.GetNode().LocalPosition().x, level = camera.GetNode().LocalPosition().y;
  auto bounds = [&](const char* name) {
    return app.World().FindByName(name)->GetComponent<engine::SpriteRenderer>()->WorldBounds();
  };
  // Wall and floor must both span the view from left to right; upright they share the work, the
  // wall reaching the top edge and the floor the bottom one.
  for (const char* name : {"RoomWall", "RoomFloor"}) {
    SCOPED_TRACE(name);
    EXPECT_LE(bounds(name).x, middle - halfWidth);
    EXPECT_GE(bounds(name).XMax(), middle + halfWidth);
  }
  EXPECT_GE(bounds("RoomWall").YMax(), level + halfHeight);
  EXPECT_LE(bounds("RoomFloor").y, level - halfHeight);
  // Here the comparison turns round: the cabinet has to lie within the view, not cover it.
  EXPECT_GE(bounds("AwardCabinet").x, middle - halfWidth);
  EXPECT_LE(bounds("AwardCabinet").XMax(), middle + halfWidth);
  const engine::Rect stageArea = app.World().FindByName("StageArea")->GetComponent<engine::SpriteRenderer>()->WorldBounds();
  // The stage area may end exactly at the left edge of the view, so a thousandth of a unit is
  // allowed for float rounding.
  EXPECT_LE(stageArea.XMax(), middle - halfWidth + 1e-3f);
}

// The sizes run from a tall phone through a square to a wide screen, because scaling by width and
// by height go wrong in different shapes.
INSTANTIATE_TEST_SUITE_P(PhoneSquareAndLandscape, HubPanelsLayoutTest,
                         ::testing::Values(Screen{1080, 1920}, Screen{1080, 1080}, Screen{2048, 1536},
                                           Screen{2400, 1080}, Screen{1080, 2400}),
                         [](const auto& screen) {
                           // The suffix becomes part of the test's name, for example 1080x1920.
                           // GoogleTest wants such suffixes unique and made of letters, digits or
                           // underscores, so two equal sizes in the list would clash.
                           return std::to_string(screen.param.width) + "x" + std::to_string(screen.param.height);
                         });

}  // namespace
