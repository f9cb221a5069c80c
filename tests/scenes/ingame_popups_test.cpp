/*
 * Opens the puzzle on six screen shapes, brings up the missing-hints popup and the review request
 * in turn, and measures the board of each on the screen. Both go through one helper, which
 * compares pixels with the screen's short side so that one rule serves portrait, landscape and
 * square.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/ui_rect.h"
#include "game/board/board_screen_rects.h"
#include "game/menus/not_enough_hint.h"
#include "game/menus/review_popup.h"
#include "game/puzzle/ingame.h"
#include "game/state/user_database.h"
#include "tests/support/case_names.h"
#include "tests/support/opened_puzzle.h"

namespace {

struct Shape {
  const char* name;
  int width, height;
};

constexpr Shape kShapes[] = {{"phone", 1080, 1920}, {"small_phone", 720, 1280}, {"tablet", 1536, 2048},
                             {"landscape", 2048, 1536}, {"square", 1080, 1080}, {"landscape_16_9", 1920, 1080}};

// GoogleTest finds this overload by argument type and prints the shape's name in failure messages
// instead of its raw bytes.
void PrintTo(const Shape& shape, std::ostream* os) { *os << shape.name; }

class IngamePopupSize : public ::testing::TestWithParam<Shape> {};

// Drawn 860 canvas units wide for a 1080-unit-wide phone: on every screen the popups over the
// puzzle take that share of the screen's short side, stand whole on the screen and centred.
void ExpectPhoneShareOfShortSide(const engine::Node& board, const Shape& shape, const char* what) {
  engine::Rect r = pixeltale::UiScreenRect(*board.GetComponent<engine::UiRect>());
  float shortSide = static_cast<float>(std::min(shape.width, shape.height));
  // The share is about 0.796: 860 pixels on a short side of 1080, about 573 on one of 720.
  EXPECT_NEAR(r.width / shortSide, 860.0f / 1080.0f, 0.01f) << what;
  EXPECT_GE(r.x, 0) << what;
  EXPECT_GE(r.y, 0) << what;
  EXPECT_LE(r.XMax(), shape.width) << what;
  EXPECT_LE(r.YMax(), shape.height) << what;
  EXPECT_NEAR(r.Center().x, shape.width / 2.0f, 2) << what;
  EXPECT_NEAR(r.Center().y, shape.height / 2.0f, 2) << what;
}

TEST_P(IngamePopupSize, NotEnoughHintAndReviewRequestKeepTheirPhoneShare) {
  const Shape& shape = GetParam();
  testing_support::OpenedPuzzle puzzle(1001, 0, "Main", shape.width, shape.height);
  // An empty stock makes the hint button open the popup instead of spending a hint.
  pixeltale::UserDatabase::GetUserData().hint = 0;
  puzzle.ingame->HintButtonEvent();
  puzzle.app.Frames(40);
  auto* hint = puzzle.app.World().FindByType<pixeltale::NotEnoughHint>();
  ASSERT_NE(hint, nullptr);
  ASSERT_TRUE(hint->GetNode().ActiveInHierarchy());
  ExpectPhoneShareOfShortSide(*hint->boardList.at(0), shape, "not enough hints");
  // Closed before the review request is shown, so the two popups are not measured together.
  hint->Off();

  // Spawned and shown directly, so the check does not depend on when the game would ask for a
  // review.
  engine::Node* review = puzzle.app.World().Spawn(pixeltale::StoreReviewPrompt::kTemplateName);
  ASSERT_NE(review, nullptr);
  auto* popup = review->GetComponent<pixeltale::ReviewPopup>();
  popup->Show();
  puzzle.app.Frames(40);
  ExpectPhoneShareOfShortSide(*popup->boardList.at(0), shape, "review request");
}

INSTANTIATE_TEST_SUITE_P(ScreenShapes, IngamePopupSize, ::testing::ValuesIn(kShapes),
                         testing_support::CaseName());

}  // namespace
