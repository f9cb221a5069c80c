/*
 * Checks the rules that turn a tap or a drag into cell changes. RunCells lists the covered cells
 * in stroke order, cut off at the board edge, and PlanPen then picks the changes from the pen, the
 * kind of stroke, the life mode and what the cells hold. The table runs both together on one row,
 * and a separate test covers RunCells alone.
 */
#include <gtest/gtest.h>

#include "tests/support/case_names.h"

#include "game/puzzle/board_model.h"
#include "game/puzzle/fill_rules.h"

namespace {

using pixeltale::CellChange;
using pixeltale::CellOp;
using pixeltale::CellGrid;

// One row of four cells: codes and picture as given, y = 0.
struct RowCase {
  const char* name;
  // The cases use 0 for an empty cell, 1 for filled, 2 for crossed and 3 for wrong.
  std::vector<int> codes;
  std::vector<bool> picture;
  bool bSingle, bFillPen, bLifeMode;
  int singleX;  // the cell of a single-cell action
  std::vector<CellChange> expected;
};

class PenTable : public ::testing::TestWithParam<RowCase> {};

TEST_P(PenTable, Changes) {
  const RowCase& c = GetParam();
  int n = static_cast<int>(c.codes.size());
  // RunCells takes a single side length, so the grids are square; only the row y = 0 carries the
  // case and the others stay empty.
  CellGrid<int> codes(n, n, 0);
  CellGrid<bool> picture(n, n, false);
  for (int x = 0; x < n; ++x) {
    codes.Set(x, 0, c.codes[x]);
    picture.Set(x, 0, c.picture[x]);
  }
  // Direction 0 is a tap. Direction 2 drags towards larger x, and the target x = 100 lies far past
  // the edge, so the run is cut to the whole row.
  auto cells = c.bSingle ? pixeltale::RunCells({c.singleX, 0}, {c.singleX, 0}, 0, n)
                         : pixeltale::RunCells({0, 0}, {100, 0}, 2, n);
  EXPECT_EQ(pixeltale::PlanPen(codes, picture, cells, c.bSingle, c.bFillPen, c.bLifeMode), c.expected) << c.name;
}

// With lives off, a drag of the fill pen looks at the whole range before it acts: {1, 0, 1, 2} has
// an empty cell, so that cell is filled and nothing is unfilled, while {1, 1, 1, 1} has none and
// is unfilled. The cross pen chooses between crossing and uncrossing in the same way and leaves
// filled and wrong cells alone.
INSTANTIATE_TEST_SUITE_P(
    Rules, PenTable,
    ::testing::Values(
        RowCase{"lives on drag skips marked, stops at the first wrong cell", {1, 0, 0, 0}, {true, true, false, true},
                false, true, true, 0, {{1, 0, CellOp::FillFromSolution}, {2, 0, CellOp::MarkWrong}}},
        RowCase{"lives on single wrong", {0, 0, 0, 0}, {false, true, true, true}, true, true, true, 0,
                {{0, 0, CellOp::MarkWrong}}},
        RowCase{"lives on single on a filled cell does nothing", {1, 0, 0, 0}, {true, true, true, true}, true, true,
                true, 0, {}},
        RowCase{"lives off drag over a filled range unfills it", {1, 1, 1, 1}, {true, false, true, false}, false, true,
                false, 0,
                {{0, 0, CellOp::Unfill}, {1, 0, CellOp::Unfill}, {2, 0, CellOp::Unfill}, {3, 0, CellOp::Unfill}}},
        RowCase{"lives off drag with one empty cell only fills it", {1, 0, 1, 2}, {true, true, true, true}, false, true,
                false, 0, {{1, 0, CellOp::FillFromDecoy}}},
        RowCase{"lives off single toggles", {1, 0, 0, 0}, {false, false, false, false}, true, true, false, 0,
                {{0, 0, CellOp::Unfill}}},
        RowCase{"fill on crossed or wrong does nothing", {2, 3, 2, 3}, {true, true, true, true}, true, true, false, 1,
                {}},
        RowCase{"cross drag crosses the empty cells only", {2, 0, 2, 1}, {false, false, false, true}, false, false,
                true, 0, {{1, 0, CellOp::Cross}}},
        RowCase{"cross drag without empty cells uncrosses", {2, 1, 2, 3}, {false, true, false, false}, false, false,
                true, 0, {{0, 0, CellOp::Uncross}, {2, 0, CellOp::Uncross}}},
        RowCase{"cross single on filled does nothing", {1, 0, 0, 0}, {true, true, true, true}, true, false, true, 0,
                {}}),
    testing_support::CaseName());

TEST(RunCellsTest, DragOrderAndEdges) {
  // Packs a cell into one number as x * 100 + y, so 304 is (3, 4) and a plain 4 is (0, 4).
  auto xs = [](const std::vector<pixeltale::Cell>& cells) {
    std::vector<int> out;
    for (auto c : cells) out.push_back(c.x * 100 + c.y);
    return out;
  };
  EXPECT_EQ(xs(pixeltale::RunCells({3, 4}, {100, 4}, 2, 10)), (std::vector<int>{304, 404, 504, 604, 704, 804, 904}));
  EXPECT_EQ(xs(pixeltale::RunCells({3, 4}, {-100, 4}, 1, 10)), (std::vector<int>{304, 204, 104, 4}));
  // Directions 3 and 4 run up and down in y. With ten cells the last index is 9, so the run from y
  // = 8 ends after two cells.
  EXPECT_EQ(xs(pixeltale::RunCells({2, 8}, {2, 100}, 3, 10)), (std::vector<int>{208, 209}));
  EXPECT_EQ(xs(pixeltale::RunCells({2, 8}, {2, 6}, 4, 10)), (std::vector<int>{208, 207, 206}));
  // Direction 0 yields the end cell, not the start cell.
  EXPECT_EQ(xs(pixeltale::RunCells({0, 0}, {5, 5}, 0, 10)), (std::vector<int>{505}));
}

}  // namespace
