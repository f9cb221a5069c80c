#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/render/camera.h"
#include "engine/render/text/world_label.h"
#include "game/board/board_screen_rects.h"
#include "game/puzzle/ingame.h"
#include "tests/support/opened_puzzle.h"

namespace {

using engine::Vec2;
using testing_support::OpenedPuzzle;

// Glyph boxes of a label in box units, one per drawn character, laid out finely enough that
// pixel rounding does not blur the gaps; the glyph cache pads each bitmap by a pixel.
struct Ink {
  Vec2 low, high;
};
std::vector<Ink> InkOf(engine::WorldLabel& label) {
  constexpr float kRasterScale = 8, kPadding = 1 / kRasterScale;
  engine::TextSettings settings = label.settings;
  settings.rasterScale = kRasterScale;
  engine::TextLayout layout;
  std::vector<Ink> ink;
  for (const engine::DrawCommand& glyph : layout.Build(*label.font, label.text, settings).commands)
    ink.push_back({glyph.corners[0] + Vec2{kPadding, kPadding}, glyph.corners[2] - Vec2{kPadding, kPadding}});
  return ink;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts(1);
  for (char ch : text) {
    if (ch == separator)
      parts.emplace_back();
    else
      parts.back() += ch;
  }
  return parts;
}

// The narrowest gap between two numbers of a clue and the widest gap between two digits of
// one number, in box units. Row numbers stand side by side, column numbers one above another.
struct Gaps {
  float betweenNumbers = std::numeric_limits<float>::max();
  float betweenDigits = std::numeric_limits<float>::lowest();
};
Gaps GapsOf(engine::WorldLabel& label, bool bRow) {
  std::vector<std::string> numbers = Split(label.text, bRow ? ' ' : '\n');
  std::vector<Ink> ink = InkOf(label);
  size_t digits = 0;
  for (const std::string& n : numbers) digits += n.size();
  EXPECT_EQ(ink.size(), digits) << label.text;
  Gaps gaps;
  if (ink.size() != digits) return gaps;
  size_t at = 0;
  for (size_t n = 0; n < numbers.size(); ++n) {
    for (size_t d = 1; d < numbers[n].size(); ++d)
      gaps.betweenDigits = std::max(gaps.betweenDigits, ink[at + d].low.x - ink[at + d - 1].high.x);
    size_t next = at + numbers[n].size();
    if (n + 1 < numbers.size()) {
      float gap = bRow ? ink[next].low.x - ink[next - 1].high.x : ink[at].low.y - ink[next].high.y;
      gaps.betweenNumbers = std::min(gaps.betweenNumbers, gap);
    }
    at = next;
  }
  return gaps;
}

// Numbers of a clue stand clearly apart while the digits of one number keep together (spacing in
// ems, so it holds at every zoom), and the longest row clues keep a margin from the screen's left
// edge.
TEST(IngameClueLabelsTest, NumbersStandApartAndRowCluesStayOnScreen) {
  struct Case {
    int key, tile;
    const char* from;
    int w, h;
  };
  for (const Case& c : {Case{30004, 24, "Chapter2_1", 720, 1280}, Case{30001, 16, "Chapter2_1", 720, 1280},
                        Case{3004, 0, "Main", 1080, 1920}, Case{2066, 0, "Main", 720, 1280},
                        Case{1032, 0, "Main", 720, 1280}}) {
    SCOPED_TRACE(std::to_string(c.key) + " tile " + std::to_string(c.tile) + " at " + std::to_string(c.w));
    OpenedPuzzle puzzle(c.key, c.tile, c.from, c.w, c.h);
    pixeltale::Ingame& ingame = *puzzle.ingame;
    ASSERT_TRUE(ingame.IsStarted());
    for (bool bRow : {true, false})
      for (const auto& label : bRow ? ingame.horizontalTagTextList : ingame.verticalTagTextList) {
        if (label->text.find('<') != std::string::npos) continue;  // a line without runs: its single 0
        Gaps gaps = GapsOf(*label, bRow);
        bool bCompared = gaps.betweenNumbers != std::numeric_limits<float>::max() &&
                         gaps.betweenDigits != std::numeric_limits<float>::lowest();
        if (!bCompared) continue;  // a single number, or no number of two digits
        EXPECT_GE(gaps.betweenNumbers, 3 * gaps.betweenDigits) << (bRow ? "row " : "column ") << label->text;
      }
    for (const auto& label : ingame.horizontalTagTextList)
      EXPECT_GE(pixeltale::ClueScreenRect(ingame, *label).x, 0.01f * c.w) << label->text;
  }
}

// A phone with side insets: the board makes room for the long row clues inside the safe area
// instead of leaving them so little that their numbers shrink to specks: none loses half its size.
TEST(IngameClueLabelsTest, SideInsetsShrinkTheBoardBeforeTheRowClues) {
  OpenedPuzzle puzzle(3001, 0, "Main", 1080, 1920);
  const auto numberHeights = [&] {
    std::vector<float> heights;
    for (const auto& label : puzzle.ingame->horizontalTagTextList)
      heights.push_back(label->settings.fontSize * label->GetNode().WorldMatrix().a * puzzle.ingame->mainCamera->PixelsPerUnit());
    return heights;
  };
  const std::vector<float> plain = numberHeights();
  puzzle.app.platform.Config().safeArea = {60, 40, 960, 1800};
  puzzle.Reopen();
  const std::vector<float> inset = numberHeights();
  ASSERT_EQ(plain.size(), inset.size());
  for (size_t y = 0; y < plain.size(); ++y) {
    const std::string& text = puzzle.ingame->horizontalTagTextList[y]->text;
    EXPECT_GE(inset[y], 0.5f * plain[y]) << "row " << y << " \"" << text << "\"";
    EXPECT_GE(pixeltale::ClueScreenRect(*puzzle.ingame, *puzzle.ingame->horizontalTagTextList[y]).x, 60.0f) << text;
  }
}

}  // namespace
