/*
 * Checks that the consent text table parses only when usable and that a lookup falls back from one
 * language to the next. A key the table lacks gives no text.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/menus/gdpr_translation_data.h"

namespace {

using pixeltale::GDPRTranslationData;

// Each `textList` runs parallel to `languageList`: language 15 is at index 1, so it selects
// "Bedingungen".
constexpr const char* kTable = R"({"languageList": [10, 15],
  "translationDataList": [{"key": "Service", "textList": ["Terms", "Bedingungen"]}]})";

TEST(GDPRTranslationDataTest, ChoosesTheInterfaceLanguageThenTheDevicesThenEnglish) {
  std::optional<GDPRTranslationData> table = GDPRTranslationData::Parse(kTable);
  ASSERT_TRUE(table);
  const int italian = 99, german = 15, english = 10, korean = 23;
  EXPECT_EQ(table->GetText("Service", german, english), "Bedingungen");
  EXPECT_EQ(table->GetText("Service", italian, german), "Bedingungen");
  // Neither 99 nor 23 is in the table, so the text for 10 is used.
  EXPECT_EQ(table->GetText("Service", italian, korean), "Terms");
  EXPECT_EQ(table->GetText("Privacy", english, english), std::nullopt);
}

TEST(GDPRTranslationDataTest, RejectsTablesItCannotUse) {
  EXPECT_FALSE(GDPRTranslationData::Parse("not json"));
  EXPECT_FALSE(GDPRTranslationData::Parse(R"({"languageList": [15], "translationDataList": []})")) << "no English";
  // Two languages but one text: the lists must match in length.
  EXPECT_FALSE(GDPRTranslationData::Parse(
      R"({"languageList": [10, 15], "translationDataList": [{"key": "Service", "textList": ["Terms"]}]})"));
}

}  // namespace
