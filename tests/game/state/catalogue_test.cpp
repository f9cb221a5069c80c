/*
 * Tests the picture catalogue from its XML text to the loaded maps: parsing atlases and picture
 * records, the rule for empty pixels, cutting a picture out of its atlas, and the manager that
 * checks records and settles the interface language. The document tests call plain functions on
 * text and small images. The manager tests need a headless app for its preferences, device
 * language and shipped files, and they clear the normal map before loading because it keeps its
 * entries between loads.
 */
#include <gtest/gtest.h>

#include "engine/render/image.h"
#include "game/state/catalogue_document.h"
#include "game/state/image_info.h"
#include "game/state/image_info_manager.h"
#include "game/state/language.h"
#include "tests/support/headless_app.h"

namespace {

using pixeltale::ImageInfo;

// Key 1002 stands before 1001 so that document order can be told from key order, and 1001 occurs
// in both atlases. The note element must be ignored, the pic element read like an img, and the
// broken element dropped.
constexpr const char* kDocument = R"(<?xml version="1.0"?>
<data>
  <note>ignored</note>
  <img_atlas imgPath="normal_atlas" blankAlphaValue="0" blankColorValue="0xFFFFFF" atlasCode="2">
    <img key="1002" w="20" h="15" x="0" y="0" name_kr="k" name_en="Second" name_ja="j" name_de="d" name_fr="f" name_es="e" name_ru="r"/>
    <img key="1001" w="60" h="40" x="0" y="15" area_size="20" name_kr="k" name_en="First" name_ja="j" name_de="d" name_fr="f" name_es="e" name_ru="r"/>
    <pic key="1003" w="15" h="15" x="20" y="0" size="5" name_kr="k" name_en="Third" name_ja="j" name_de="d" name_fr="f" name_es="e" name_ru="r"/>
    <broken w="10"/>
  </img_atlas>
  <img_atlas imgPath="big_atlas.png" blankAlphaValue="1" blankColorValue="FFFFFF" atlasCode="1">
    <img key="1001" w="10" h="10" x="0" y="0" name_kr="k" name_en="Big" name_ja="j" name_de="d" name_fr="f" name_es="e" name_ru="r">
      <contents_kr>kr story</contents_kr><contents_en>en story</contents_en><contents_ja>ja</contents_ja>
      <contents_de>de</contents_de><contents_fr>fr</contents_fr><contents_es>es</contents_es><contents_ru>ru</contents_ru>
    </img>
  </img_atlas>
</data>)";

TEST(CatalogueDocumentTest, ReadsAtlasesAndPicturesInDocumentOrder) {
  auto atlases = pixeltale::ParseCatalogueDocument(kDocument);
  ASSERT_EQ(atlases.size(), 2u);
  const auto& normal = atlases[0];
  EXPECT_EQ(normal.atlasCode, "2");
  EXPECT_EQ(normal.blankColorValue, (engine::Color32{255, 255, 255, 255}));
  EXPECT_EQ(atlases[1].blankColorValue, normal.blankColorValue) << "with or without 0x";
  ASSERT_EQ(normal.pictures.size(), 3u) << "a record without its required attributes is skipped";
  EXPECT_EQ(normal.pictures[0].first, 1002);
  EXPECT_EQ(normal.pictures[1].first, 1001);

  const ImageInfo& squat = normal.pictures[0].second;  // 20 x 15 without a tile side
  // 15 is the shorter edge, and a tile of that side fits once in 20 and once in 15, which gives
  // the 1 x 1 grid.
  EXPECT_EQ(squat.size, 15);
  EXPECT_EQ(squat.gridByCellCount, (engine::Vec2{1, 1}));
  const ImageInfo& cut = normal.pictures[1].second;  // 60 x 40, area_size 20
  EXPECT_EQ(cut.size, 20);
  // 60 / 20 = 3 columns and 40 / 20 = 2 rows.
  EXPECT_EQ(cut.gridByCellCount, (engine::Vec2{3, 2}));
  // Tiles count from the top left while y grows upwards. Tile 4 is column 4 % 3 = 1 in the second
  // row, so its origin is (20, 0); tile 0, in the top row, starts at y = 20.
  EXPECT_EQ(cut.TileOrigin(4), (engine::Vec2{20, 0})) << "tile 4 is the middle of the bottom tile row";
  EXPECT_EQ(cut.TileOrigin(0), (engine::Vec2{0, 20}));
  EXPECT_EQ(normal.pictures[2].second.size, 5) << "size is used when area_size is absent";
  EXPECT_TRUE(cut.contents.empty());
  EXPECT_EQ(cut.Title(pixeltale::kEnglish), "First");

  const ImageInfo& big = atlases[1].pictures[0].second;
  EXPECT_EQ(big.Story(pixeltale::kKorean), "kr story");
  EXPECT_EQ(big.Story(pixeltale::kEnglish), "en story");
  EXPECT_EQ(big.contents.size(), 7u);
}

TEST(CatalogueDocumentTest, MalformedDocumentGivesNothing) {
  // Cut off inside a tag: no partial list comes back. The colour check below refuses three digits
  // where six are needed.
  EXPECT_TRUE(pixeltale::ParseCatalogueDocument("<data><img_atlas").empty());
  EXPECT_TRUE(pixeltale::ParseCatalogueDocument("").empty());
  EXPECT_FALSE(pixeltale::ParseBlankColor("0xFFF").has_value());
}

TEST(CatalogueDocumentTest, EmptyPixelRule) {
  engine::Color32 white{255, 255, 255, 255};
  EXPECT_TRUE(pixeltale::IsEmptyPixel({10, 20, 30, 0}, 0, white)) << "transparent";
  EXPECT_TRUE(pixeltale::IsEmptyPixel(white, 0, white)) << "the blank colour";
  // One channel differs by one, so the colour comparison is exact.
  EXPECT_FALSE(pixeltale::IsEmptyPixel({255, 255, 254, 255}, 0, white));
  // The blank alpha runs from 0 to 1 and the pixel's from 0 to 255, so 1 matches an opaque 255
  // whatever the colour.
  EXPECT_TRUE(pixeltale::IsEmptyPixel({0, 0, 0, 255}, 1, white)) << "blank alpha 1 makes opaque pixels empty";
}

TEST(CatalogueDocumentTest, PicturesAreCutFromTheAtlasCountingYFromTheTop) {
  engine::Image atlas(4, 6);
  // Image rows count from the bottom: in an atlas 6 high, y = 4 is row 6 - 1 - 4 = 1 from the top,
  // the row where the record starts.
  atlas.SetPixel(1, 4, {9, 9, 9, 255});  // row 1 from the top
  ImageInfo record;
  record.x = 1;
  record.y = 1;
  record.width = 2;
  record.height = 2;
  auto picture = pixeltale::CutPicture(atlas, record);
  ASSERT_EQ(picture->Width(), 2);
  // The picture is 2 high, so its top row is y = 1. Atlas pixel (1, 4) lands at (0, 1), and the
  // unset pixel (1, 3) at (0, 0).
  EXPECT_EQ(picture->GetPixel(0, 1), (engine::Color32{9, 9, 9, 255})) << "the picture's top-left pixel";
  EXPECT_EQ(picture->GetPixel(0, 0).a, 0);
}

// Each record alone in a document over the shipped normal atlas (512 x 163): only sound ones load.
TEST(ImageInfoManagerTest, RecordsOutsideTheirAtlasOrTheBoardAreSkipped) {
  testing_support::HeadlessApp app;
  auto& catalogue = pixeltale::ImageInfoManager::Instance();
  struct Case {
    const char* attributes;
    bool bKept;
  };
  // The second case touches the atlas edges exactly, 482 + 30 = 512 and 133 + 30 = 163, and is
  // kept. With x = 500 and w = 20 the right edge is 520, beyond 512. A width of 2147483647 at x =
  // 1 would overflow an int if simply added. The 40 x 40 tile lies inside the atlas, so it is the
  // board that rules it out. A tile side of 15 fits no whole row into a height of 10. Keys must be
  // above zero.
  const Case cases[] = {
      {R"(key="1" w="10" h="10" x="0" y="0")", true},
      {R"(key="1" w="30" h="30" x="482" y="133" area_size="30")", true},
      {R"(key="1" w="100000" h="100000" x="0" y="0" area_size="10")", false},
      {R"(key="1" w="10" h="10" x="2147483600" y="0")", false},
      {R"(key="1" w="10" h="10" x="0" y="2147483600")", false},
      {R"(key="1" w="2147483647" h="10" x="1" y="0" area_size="10")", false},
      {R"(key="1" w="20" h="10" x="500" y="0" area_size="10")", false},
      {R"(key="1" w="10" h="10" x="-1" y="0")", false},
      {R"(key="1" w="10" h="10" x="0" y="0" area_size="5000")", false},
      {R"(key="1" w="40" h="40" x="0" y="0" area_size="40")", false},
      {R"(key="1" w="20" h="10" x="0" y="0" area_size="15")", false},
      {R"(key="-5" w="10" h="10" x="0" y="0")", false},
      {R"(key="0" w="10" h="10" x="0" y="0")", false},
  };
  for (const Case& c : cases) {
    // Without this, the picture kept by an earlier case under the same key would still be counted.
    catalogue.normalImageInfoContainer.Clear();
    catalogue.LoadCatalogue(std::string(R"(<data><img_atlas imgPath="catalogue/normal" atlasCode="2"><img )") +
                            c.attributes + R"( name_en="e"/></img_atlas></data>)");
    EXPECT_EQ(catalogue.normalImageInfoContainer.Size(), c.bKept ? 1u : 0u) << c.attributes;
  }
}

TEST(ImageInfoManagerTest, LoadsIntoTwoMapsAndSettlesTheLanguage) {
  // The language has to be in the configuration before the app starts, because the manager settles
  // it when it is first requested.
  testing_support::HeadlessApp app([] {
    engine::HeadlessConfig c;
    c.language = engine::LanguageCode::Unknown;
    return c;
  }());
  auto& catalogue = pixeltale::ImageInfoManager::Instance();
  EXPECT_EQ(catalogue.GetLanguage(), pixeltale::kEnglish) << "an unsupported device language falls back to English";
  // The fixture's atlases are not shipped: their pictures are left out with a log line.
  catalogue.normalImageInfoContainer.Clear();
  catalogue.LoadCatalogue(kDocument);
  EXPECT_TRUE(catalogue.normalImageInfoContainer.Empty());

  // With no stored choice, SetLanguage looks at the device language again, and it stores what it
  // finds.
  app.World().GetServices().preferences.DeleteKey("Language");
  app.platform.Config().language = engine::LanguageCode::Japanese;
  catalogue.SetLanguage();
  EXPECT_EQ(catalogue.GetLanguage(), pixeltale::kJapanese);
  app.platform.Config().language = engine::LanguageCode::Korean;
  catalogue.SetLanguage();
  EXPECT_EQ(catalogue.GetLanguage(), pixeltale::kJapanese) << "once stored, the device language no longer matters";

  // Tries values at and beyond both ends, so a damaged preference cannot select a language that
  // does not exist.
  for (int stored : {0, 11, -1, 2147483647}) {
    app.World().GetServices().preferences.SetInt("Language", stored);
    catalogue.SetLanguage();
    EXPECT_EQ(catalogue.GetLanguage(), pixeltale::kEnglish) << "a stored code that is no interface language: " << stored;
  }
}

}  // namespace
