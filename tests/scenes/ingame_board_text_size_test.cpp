#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/node.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text/world_label.h"
#include "game/board/board_screen_rects.h"
#include "game/board/ingame_gestures.h"
#include "game/puzzle/ingame.h"
#include "tests/support/case_names.h"
#include "tests/support/opened_puzzle.h"

namespace {

using testing_support::OpenedPuzzle;

struct Shape {
  std::string name;
  int width, height;
};

void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

struct Heights {
  float guide = 0, counter = 0;
};

void SelectRun(pixeltale::Ingame& ingame) {
  ingame.initialTouchIndexOnBoard = {8, 10};
  ingame.currentTouchIndexOnBoard = {11, 10};
  ingame.mouseDirection = pixeltale::MouseDirection::Right;
  ingame.SetSelectedAreaTransformOnHorizontalDrag();
}

// Screen pixels: how tall the zoomed board's first row guide number and the counter of a
// four-cell run are drawn; the guide number also keeps inside the board's window, and at home
// scale the counter, however large for the cells, leaves the run's lower half in sight.
Heights ZoomedTextHeights(int width, int height) {
  OpenedPuzzle opened(3001, 0, "Main", width, height);
  pixeltale::Ingame& ingame = *opened.ingame;
  SelectRun(ingame);
  opened.app.Frames(1);
  if (engine::Node* bubble = ingame.areaCount ? ingame.areaCount->Find("Back") : nullptr) {
    engine::Rect counter = pixeltale::WorldToScreenRect(
        *ingame.mainCamera, bubble->GetComponent<engine::SpriteRenderer>()->WorldBounds());
    engine::Rect run = pixeltale::WorldToScreenRect(
        *ingame.mainCamera, ingame.selectedArea->GetComponent<engine::SpriteRenderer>()->WorldBounds());
    EXPECT_GE(counter.y, run.Center().y - 1) << "the counter hides the run";
  }

  pixeltale::ZoomBoardAbout(ingame, 1.5f, ingame.pixelTileRenderer->WorldBounds().Center(), {0, 0});
  SelectRun(ingame);
  opened.app.Frames(1);

  Heights heights;
  auto glyphHeight = [&](engine::Node* node) {
    auto* label = node ? node->GetComponentInChildren<engine::WorldLabel>(true) : nullptr;
    if (!label || !node->ActiveInHierarchy()) return 0.0f;
    return pixeltale::ClueScreenRect(ingame, *label).height;
  };
  if (!ingame.horizontalGuideNumberList.empty()) {
    engine::Node* guide = ingame.horizontalGuideNumberList.front().Get();
    heights.guide = glyphHeight(guide);
    if (auto* label = guide ? guide->GetComponentInChildren<engine::WorldLabel>(true) : nullptr) {
      float window = ingame.mainCamera->WorldToScreenPoint(ingame.cornerMin).x;
      EXPECT_GE(pixeltale::ClueScreenRect(ingame, *label).x, window) << "the row number leaves the window";
    }
  }
  heights.counter = glyphHeight(ingame.areaCount.Get());
  return heights;
}

class IngameBoardTextSizeTest : public testing::TestWithParam<Shape> {};

// The guide numbers and the run counter keep the phone's size for the screen's short side, and
// a phone's share of the height where that is more, so a phone looks as it always did while a
// tablet, a square or a landscape screen no longer draws them at 10 to 14 pixels.
TEST_P(IngameBoardTextSizeTest, ZoomedBoardTextsStayReadable) {
  static const Heights phone = ZoomedTextHeights(1080, 1920);
  ASSERT_GT(phone.guide, 0);
  ASSERT_GT(phone.counter, 0);
  const Shape& shape = GetParam();
  Heights here = ZoomedTextHeights(shape.width, shape.height);
  float w = static_cast<float>(shape.width), h = static_cast<float>(shape.height);
  float share = std::max(h / 1920, std::min(w, h) / 1080);
  EXPECT_NEAR(here.guide / (phone.guide * share), 1, 0.1) << "guide number " << here.guide << " px";
  EXPECT_NEAR(here.counter / (phone.counter * share), 1, 0.1) << "counter " << here.counter << " px";
}

INSTANTIATE_TEST_SUITE_P(Shapes, IngameBoardTextSizeTest,
                         testing::Values(Shape{"phone", 1080, 1920}, Shape{"small_phone", 720, 1280},
                                         Shape{"tall_phone", 1080, 2400}, Shape{"tablet", 1536, 2048},
                                         Shape{"landscape", 2048, 1536}, Shape{"square", 1080, 1080},
                                         Shape{"landscape_16_9", 1920, 1080}, Shape{"landscape_20_9", 2400, 1080}),
                         testing_support::CaseName{});

}  // namespace
