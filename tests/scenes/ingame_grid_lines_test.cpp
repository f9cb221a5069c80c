#include <gtest/gtest.h>

#include <string>

#include "engine/core/node.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/puzzle/ingame.h"
#include "tests/support/opened_puzzle.h"

namespace {

using testing_support::OpenedPuzzle;

// The thickness of a grid line on screen, in pixels.
float ScreenThickness(pixeltale::Ingame& ingame, engine::Handle<engine::Node>& line, bool bHorizontal) {
  engine::Rect world = line->GetComponent<engine::SpriteRenderer>()->WorldBounds();
  float perUnit = ingame.mainCamera->PixelsPerUnit();
  return (bHorizontal ? world.height : world.width) * perUnit;
}

// Screens framed at fewer than a hundred pixels a unit once lost whole sets of cell lines, which
// fell between pixel centres; screens framed finer keep the lines' designed thickness.
TEST(IngameGridLinesTest, EveryLineCoversAScreenPixelAndThickLinesTwo) {
  struct Case {
    int key, width, height;
  } cases[] = {{2001, 1920, 1080}, {2001, 1080, 1080}, {3001, 720, 1280}, {3001, 1080, 1920}, {2001, 2048, 1536}};
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.key) + " on " + std::to_string(c.width) + "x" + std::to_string(c.height);
    OpenedPuzzle opened(c.key, 0, "Main", c.width, c.height);
    ASSERT_NE(opened.ingame, nullptr) << what;
    pixeltale::Ingame& ingame = *opened.ingame;
    const float designedThin = ingame.mainCamera->PixelsPerUnit() * 0.01f;
    for (bool bHorizontal : {true, false}) {
      auto& lines = bHorizontal ? ingame.horizontalGridLineList : ingame.verticalGridLineList;
      ASSERT_FALSE(lines.empty()) << what;
      for (size_t i = 0; i < lines.size(); ++i) {
        const float thickness = ScreenThickness(ingame, lines[i], bHorizontal);
        const bool bThick = i % 5 == 0;
        EXPECT_GE(thickness, bThick ? 1.99f : 0.99f) << what << (bHorizontal ? " row line " : " column line ") << i;
        if (designedThin >= 1 && !bThick) {
          EXPECT_NEAR(thickness, designedThin, 1e-3f) << what << " line " << i;
        }
      }
    }
  }
}

}  // namespace
