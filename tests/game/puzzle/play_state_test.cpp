/*
 * Checks the text form of a half-played board, which holds one digit per cell, and the key it is
 * saved under. Decoding is given the side length and refuses text that doesn't fit it.
 */
#include <gtest/gtest.h>

#include "game/puzzle/play_state.h"

namespace {

TEST(PlayStateTest, ColumnMajorDigitsFromTheBottom) {
  pixeltale::CellGrid<int> codes(10, 10, 0);
  codes.Set(0, 0, 1);
  codes.Set(1, 0, 2);
  std::string text = pixeltale::EncodePlayState(codes);
  // Cell (1, 0) has the position 1 * 10 + 0 = 10, so nine zeros stand between the two marks.
  EXPECT_EQ(text, "1" + std::string(9, '0') + "2" + std::string(89, '0'));
  EXPECT_EQ(pixeltale::DecodePlayState(text, 10), codes);
  EXPECT_EQ(pixeltale::PlayStateKey(1005, 0, false), "1005");
  EXPECT_EQ(pixeltale::PlayStateKey(10003, 7, true), "10003_7");
}

TEST(PlayStateTest, WrongLengthOrCharactersAreRejected) {
  EXPECT_FALSE(pixeltale::DecodePlayState(std::string(99, '0'), 10));
  EXPECT_FALSE(pixeltale::DecodePlayState(std::string(99, '0') + "4", 10));
  EXPECT_FALSE(pixeltale::DecodePlayState(std::string(99, '0') + "x", 10));
  EXPECT_FALSE(pixeltale::DecodePlayState("", 10));
}

}  // namespace
