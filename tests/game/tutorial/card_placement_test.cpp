#include "game/tutorial/card_placement.h"

#include <gtest/gtest.h>

namespace {

using engine::Rect;
using pixeltale::PlaceCardClear;

// A 1000 x 1000 area with a board and clues in the middle and two buttons at the top corners.
const Rect kArea{0, 0, 1000, 1000};
const Rect kBoard{200, 100, 600, 600};
const Rect kButtons[] = {{0, 900, 100, 100}, {900, 900, 100, 100}};

TEST(CardPlacementTest, TakesTheFreeSpotNearestThePreferredOneAtTheLargestScaleThatFits) {
  struct Case {
    const char* name;
    Rect clues;  // what the column clues cover above the board
    engine::Vec2 size;
    float scale;  // expected
    Rect rect;    // expected
  };
  const Case cases[] = {
      // Room under the buttons: centred on the preferred spot.
      {"room below the buttons", {200, 700, 600, 50}, {400, 100}, 1, {300, 775, 400, 100}},
      // No room under the buttons, so it rises between them, just clear of the clues.
      {"between the buttons", {200, 700, 600, 150}, {400, 100}, 1, {300, 860, 400, 100}},
      // Too wide to go between them at full size: shrunk until it does.
      {"shrunk", {200, 700, 600, 150}, {900, 100}, 0.85f, {117.5f, 860, 765, 85}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto place = PlaceCardClear(kArea, {kBoard, c.clues, kButtons[0], kButtons[1]}, c.size, 10,
                                      {500, 825}, 0.6f);
    ASSERT_TRUE(place);
    EXPECT_NEAR(place->scale, c.scale, 1e-4f);
    EXPECT_NEAR(place->rect.x, c.rect.x, 0.01f);
    EXPECT_NEAR(place->rect.y, c.rect.y, 0.01f);
    EXPECT_NEAR(place->rect.width, c.rect.width, 0.01f);
  }
}

TEST(CardPlacementTest, NothingWhenEvenTheSmallestCardHasNoRoom) {
  EXPECT_FALSE(PlaceCardClear(kArea, {{0, 0, 1000, 950}}, {400, 100}, 10, {500, 500}, 0.6f));
}

}  // namespace
