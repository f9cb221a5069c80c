/*
 * Checks the caption for a solved puzzle together with the time its typing takes. Until the
 * picture is cleared, the caption counts tiles and takes one second; after that it is the title in
 * the chosen language.
 */
#include "game/puzzle/result_caption.h"

#include <gtest/gtest.h>

#include "game/state/language.h"

namespace {

using pixeltale::TypedCaption;

pixeltale::ImageInfo Picture(int across, int down) {
  pixeltale::ImageInfo info;
  info.size = 10;
  info.gridByCellCount = {static_cast<float>(across), static_cast<float>(down)};
  info.name[pixeltale::kEnglish] = "Whale";
  info.name[pixeltale::kKorean] = "고래";
  return info;
}

TEST(ResultCaptionTest, TileCountUntilThePictureIsCleared) {
  pixeltale::MapData sixOfNine{false, {true, true, true, false, true, true, false, true, false}};
  EXPECT_EQ(SuccessCaption(Picture(3, 3), &sixOfNine, 1020, pixeltale::kEnglish), (TypedCaption{"6 / 9", 1}));
  pixeltale::MapData story(false, std::vector<bool>(25, true));
  // Of the three tiles that count, 22 and 23 are solved and 24 is open, hence 2 / 3 although 24 of
  // 25 entries are true.
  story.completeDivision[24] = false;
  EXPECT_EQ(SuccessCaption(Picture(5, 5), &story, 10001, pixeltale::kEnglish), (TypedCaption{"2 / 3", 1}))
      << "the story's first picture counts only its last three tiles";
}

TEST(ResultCaptionTest, TitleTypedAtAFifthOfASecondPerCharacter) {
  pixeltale::MapData cleared{true, {}};
  TypedCaption korean = SuccessCaption(Picture(1, 1), &cleared, 1001, pixeltale::kKorean);
  EXPECT_EQ(korean.text, "고래");
  // The title is two characters but six bytes in UTF-8, so the time must count characters: 2 * 0.2
  // = 0.4.
  EXPECT_FLOAT_EQ(korean.seconds, 0.4f);
  EXPECT_EQ(SuccessCaption(Picture(1, 1), &cleared, 1001, pixeltale::kFrench).text, "Whale")
      << "a title missing in the language falls back to English";
  EXPECT_EQ(pixeltale::HowToCaption(pixeltale::kSpanish).text, "tacón alto");
  // An unknown language number falls back to English, whose nine characters include the space.
  EXPECT_FLOAT_EQ(pixeltale::HowToCaption(99).seconds, 9 * 0.2f) << "\"high heel\"";
}

}  // namespace
