// Checks the content the game ships: every puzzle tile of the catalogue is a fair puzzle, the
// journey's totals hold, and the award list fits them. Reads the document directly, so a fault
// here points at the generated content rather than at the game's catalogue reader.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "engine/core/file_io.h"
#include "engine/render/image.h"
#include "game/puzzle/clues.h"
#include "game/puzzle/solver/plan_solve_steps.h"
#include "game/tutorial/practice_board.h"

namespace {

using pixeltale::CellGrid;

const std::string AssetsDir = std::string(PIXELTALE_SOURCE_DIR) + "/assets/";
// Suffixes of the catalogue's name_ attributes and contents_ elements. A picture with a text in
// each language therefore has a contentCount of 7.
const char* const Languages[] = {"kr", "en", "ja", "de", "fr", "es", "ru"};

// One catalogue picture, already cut into across x down square tiles of `size` cells a side, where
// true means filled.
struct ShippedPicture {
  int key = 0;
  bool bNormal = false;
  int size = 0;
  int across = 0;
  int down = 0;
  std::vector<CellGrid<bool>> tiles;  // tile order: row by row from the top-left
  bool bAllNames = false;
  int contentCount = 0;
};

// When `error` is not empty, reading stopped early and `pictures` holds just what came before the
// fault.
struct ShippedCatalogue {
  std::vector<ShippedPicture> pictures;  // document order
  std::string error;
};

// Reads the two hex digits starting at `at`: "10ff20" at 2 gives 255. Text that does not start
// with a number makes std::stoi throw.
int ParseHexByte(const std::string& text, std::size_t at) { return std::stoi(text.substr(at, 2), nullptr, 16); }

// The tile's solution from the atlas: a pixel is empty when its alpha is the blank alpha or its
// colour is the blank colour, as the puzzle scene decides it.
CellGrid<bool> CutTile(const engine::Image& atlas, int left, int top, int pictureHeight, int size, int column,
                       int row, int blankAlpha, engine::Color32 blank) {
  CellGrid<bool> tile(size, size);
  // `top` counts down from the atlas's upper edge while GetPixel counts y up from the bottom, so
  // the picture is flipped into the latter. With an atlas 100 high, top 10 and pictureHeight 40,
  // pictureBottom is 50; for size 20, row 0 then starts at y 70 and row 1 at 50.
  const int pictureBottom = atlas.Height() - top - pictureHeight;
  const int tileBottom = pictureBottom + pictureHeight - size * (row + 1);
  for (int x = 0; x < size; ++x) {
    for (int y = 0; y < size; ++y) {
      const engine::Color32 p = atlas.GetPixel(left + size * column + x, tileBottom + y);
      // blankAlpha is a share of full opacity: 0 makes fully transparent pixels empty, 1 makes
      // fully opaque ones empty.
      const bool bBlankAlpha = p.a == blankAlpha * 255;
      // The blank colour counts just when opaque; a half-transparent pixel of the same colour is a
      // filled cell unless its alpha is the blank one.
      const bool bBlankColour = p.r == blank.r && p.g == blank.g && p.b == blank.b && p.a == 255;
      tile.Set(x, y, !(bBlankAlpha || bBlankColour));
    }
  }
  return tile;
}

// Reads imgInfo.xml atlas by atlas, decoding each PNG once and cutting all its pictures from it.
// The first file that cannot be read ends the load with `error` set, so a test reports the cause
// instead of a wrong count.
ShippedCatalogue LoadCatalogue() {
  ShippedCatalogue catalogue;
  pugi::xml_document document;
  if (!document.load_file((AssetsDir + "imgInfo.xml").c_str())) {
    catalogue.error = "imgInfo.xml is missing or not well-formed";
    return catalogue;
  }
  for (pugi::xml_node atlasNode : document.child("data").children("img_atlas")) {
    const std::string imgPath = atlasNode.attribute("imgPath").value();
    const std::optional<std::string> bytes = engine::ReadWholeFile(AssetsDir + imgPath + ".png");
    const std::optional<engine::Image> atlas = bytes ? engine::Image::DecodePng(*bytes) : std::nullopt;
    if (!atlas) {
      catalogue.error = "atlas " + imgPath + " cannot be read";
      return catalogue;
    }
    std::string colour = atlasNode.attribute("blankColorValue").value();
    // The colour may be written with or without the prefix; after this the red, green and blue
    // digits start at 0, 2 and 4.
    if (colour.rfind("0x", 0) == 0) colour = colour.substr(2);
    const engine::Color32 blank{static_cast<uint8_t>(ParseHexByte(colour, 0)),
                                static_cast<uint8_t>(ParseHexByte(colour, 2)),
                                static_cast<uint8_t>(ParseHexByte(colour, 4)), 255};
    const int blankAlpha = atlasNode.attribute("blankAlphaValue").as_int();
    for (pugi::xml_node node : atlasNode.children()) {
      ShippedPicture picture;
      picture.key = node.attribute("key").as_int();
      // The kind belongs to the atlas, so all pictures of one atlas are normal or all are story
      // pictures.
      picture.bNormal = std::string(atlasNode.attribute("atlasCode").value()) == "2";
      const int w = node.attribute("w").as_int();
      const int h = node.attribute("h").as_int();
      picture.size = node.attribute("area_size").as_int();
      picture.across = w / picture.size;
      picture.down = h / picture.size;
      // Runs row by row from the top: with 3 tiles across, t = 4 is column 1 of row 1.
      for (int t = 0; t < picture.across * picture.down; ++t) {
        picture.tiles.push_back(CutTile(*atlas, node.attribute("x").as_int(), node.attribute("y").as_int(), h,
                                        picture.size, t % picture.across, t / picture.across, blankAlpha, blank));
      }
      picture.bAllNames = true;
      // One missing name clears bAllNames for good, whereas texts are counted, so a test can ask
      // for none or for all seven.
      for (const char* language : Languages) {
        if (std::string(node.attribute((std::string("name_") + language).c_str()).value()).empty()) {
          picture.bAllNames = false;
        }
        if (!std::string(node.child_value((std::string("contents_") + language).c_str())).empty()) {
          ++picture.contentCount;
        }
      }
      catalogue.pictures.push_back(std::move(picture));
    }
  }
  return catalogue;
}

class ShippedCatalogueTest : public testing::Test {
 protected:
  // Loaded once for the whole suite, since it decodes all the atlases; the tests share it and must
  // leave it unchanged.
  static void SetUpTestSuite() { catalogue = new ShippedCatalogue(LoadCatalogue()); }
  static void TearDownTestSuite() {
    delete catalogue;
    catalogue = nullptr;
  }
  // A fatal failure here keeps the test body from running on a partly read catalogue.
  void SetUp() override { ASSERT_EQ(catalogue->error, ""); }

  static ShippedCatalogue* catalogue;
};

ShippedCatalogue* ShippedCatalogueTest::catalogue = nullptr;

// Derives the clues from the solution, lets the solver work from a wholly undecided grid, then
// compares. A cell still undecided fails just as a wrong one does, so true means that line logic
// alone reaches this very picture.
bool SolvesByLineLogic(const CellGrid<bool>& solution) {
  pixeltale::KnowledgeGrid knowledge(solution.Width(), solution.Height(), pixeltale::Undecided);
  pixeltale::PlanSolveSteps(pixeltale::CluesOf(solution), knowledge);
  for (int x = 0; x < solution.Width(); ++x) {
    for (int y = 0; y < solution.Height(); ++y) {
      if (knowledge.At(x, y) != (solution.At(x, y) ? pixeltale::KnownFilled : pixeltale::KnownEmpty)) return false;
    }
  }
  return true;
}

TEST_F(ShippedCatalogueTest, EveryTileIsAFairPuzzleThatLineLogicSolves) {
  int tileCount = 0;
  for (const ShippedPicture& picture : catalogue->pictures) {
    for (std::size_t t = 0; t < picture.tiles.size(); ++t) {
      const CellGrid<bool>& tile = picture.tiles[t];
      int filled = 0;
      for (int x = 0; x < tile.Width(); ++x) {
        for (int y = 0; y < tile.Height(); ++y) filled += tile.At(x, y) ? 1 : 0;
      }
      const int area = tile.Width() * tile.Height();
      const double ratio = static_cast<double>(filled) / area;
      SCOPED_TRACE("picture " + std::to_string(picture.key) + " tile " + std::to_string(t));
      EXPECT_GT(filled, 0);
      EXPECT_LT(filled, area);
      // On a 10x10 tile these bounds allow 20 to 85 filled cells.
      EXPECT_GE(ratio, 0.2);
      EXPECT_LE(ratio, 0.85);
      EXPECT_TRUE(SolvesByLineLogic(tile));
      ++tileCount;
    }
  }
  // The first three numbers are the normal tiles of the 1000, 2000 and 3000 categories; 825 is the
  // 33 story pictures of 25 tiles each.
  EXPECT_EQ(tileCount, 150 + 80 + 30 + 825);
}

TEST_F(ShippedCatalogueTest, NormalPicturesFillTheJourneyInKeyOrder) {
  std::map<int, int> units;  // first key of the category -> clear units
  // Starting at 0 makes the first picture open a new category, so its key has to end in 001.
  int previousKey = 0;
  for (const ShippedPicture& picture : catalogue->pictures) {
    if (!picture.bNormal) continue;
    // Integer division drops the place within the category: 2013 gives 2000.
    const int category = picture.key / 1000 * 1000;
    SCOPED_TRACE("picture " + std::to_string(picture.key));
    EXPECT_GT(picture.key, previousKey);
    EXPECT_EQ(picture.size, category / 1000 == 1 ? 10 : category / 1000 == 2 ? 15 : 20);
    EXPECT_TRUE(picture.bAllNames);
    EXPECT_EQ(picture.contentCount, 0);
    // Keys run on without gaps from each category's first key, so every group holds ten.
    if (picture.key / 1000 != previousKey / 1000) EXPECT_EQ(picture.key % 1000, 1);
    else EXPECT_EQ(picture.key, previousKey + 1);
    // A tile is one clear unit, so a picture of 3 by 2 tiles adds 6.
    units[category] += picture.across * picture.down;
    previousKey = picture.key;
  }
  // Comparing whole maps also fails on a category that should not be there.
  EXPECT_EQ(units, (std::map<int, int>{{1000, 150}, {2000, 80}, {3000, 30}}));
}

TEST_F(ShippedCatalogueTest, StoryPicturesAreTheFiveByFiveSetOfBothParts) {
  std::vector<int> keys;
  for (const ShippedPicture& picture : catalogue->pictures) {
    if (picture.bNormal) continue;
    SCOPED_TRACE("picture " + std::to_string(picture.key));
    keys.push_back(picture.key);
    // The leading digit of the five-digit key sets the tile size: 20003 gives 2, so 15.
    EXPECT_EQ(picture.size, picture.key / 10000 == 1 ? 10 : picture.key / 10000 == 2 ? 15 : 20);
    EXPECT_EQ(picture.across, 5);
    EXPECT_EQ(picture.down, 5);
    EXPECT_TRUE(picture.bAllNames);
    EXPECT_EQ(picture.contentCount, 7);
  }
  std::vector<int> expected;
  // Expands to 10001-10014, 20001-20011 and 30001-30008. Document order is compared too, so a
  // swapped, repeated or absent key fails.
  for (auto [first, count] : {std::pair{10001, 14}, {20001, 11}, {30001, 8}}) {
    for (int k = 0; k < count; ++k) expected.push_back(first + k);
  }
  EXPECT_EQ(keys, expected);
}

TEST(ShippedAwardListTest, FitsEachCategoryAndEndsOnTheFixedLastCounts) {
  const std::optional<std::string> text = engine::ReadWholeFile(AssetsDir + "awards/normal_award_list.json");
  ASSERT_TRUE(text.has_value());
  const nlohmann::json list = nlohmann::json::parse(*text);
  ASSERT_TRUE(list.is_array());
  std::vector<std::string> order;
  std::map<std::string, int> sums, lasts;
  for (const nlohmann::json& award : list) {
    const std::string category = award.at("Category").get<std::string>();
    // A category is added when it differs from the one before, so one whose awards are split up
    // appears twice and fails the comparison below.
    if (order.empty() || order.back() != category) order.push_back(category);
    sums[category] += award.at("Count").get<int>();
    // Overwritten by each award, which leaves the count of the category's last one.
    lasts[category] = award.at("Count").get<int>();
    EXPECT_FALSE(award.at("ImageName").get<std::string>().empty());
  }
  EXPECT_EQ(list.size(), 19u);
  EXPECT_EQ(order, (std::vector<std::string>{"10", "15", "20"}));
  EXPECT_EQ(lasts, (std::map<std::string, int>{{"10", 20}, {"15", 15}, {"20", 10}}));
  // The counts of a category may not add up to more than the tiles it has, the 150, 80 and 30 of
  // the journey test.
  EXPECT_LE(sums["10"], 150);
  EXPECT_LE(sums["15"], 80);
  EXPECT_LE(sums["20"], 30);
}

// The how-to pages' practice picture and the text pictures of their first pages, per language.
TEST(ShippedTutorialTest, PracticePictureIsTheFairShoeThePagesTeach) {
  const std::optional<std::string> bytes = engine::ReadWholeFile(AssetsDir + "tutorial/ClueImg.png");
  const std::optional<engine::Image> image = bytes ? engine::Image::DecodePng(*bytes) : std::nullopt;
  ASSERT_TRUE(image && image->Width() == 5 && image->Height() == 5);
  // The whole 5x5 image is cut as a single tile, with transparent and white pixels as empty.
  const CellGrid<bool> tile = CutTile(*image, 0, 0, 5, 5, 0, 0, 0, engine::Color32{255, 255, 255, 255});
  int filled = 0;
  for (int cell = 0; cell < pixeltale::practice::kCells; ++cell) {
    // Practice cells run row by row from the top-left while y points up: cell 7 is x 2, y 3.
    const int x = cell % 5, y = 4 - cell / 5;
    EXPECT_EQ(tile.At(x, y), pixeltale::practice::IsFilled(cell)) << cell;
    if (tile.At(x, y)) {
      EXPECT_EQ(image->GetPixel(x, y), engine::Color32::From(pixeltale::practice::CellColor(cell))) << cell;
      ++filled;
    }
  }
  // Same fairness bounds as for the catalogue: of 25 cells, 5 to 21 may be filled.
  EXPECT_GE(filled / 25.0, 0.2);
  EXPECT_LE(filled / 25.0, 0.85);
  EXPECT_TRUE(SolvesByLineLogic(tile));
  // The Japanese folder is "jp" although the catalogue's suffix is "ja", so Languages cannot serve
  // here.
  for (const char* folder : {"kr", "en", "jp", "de", "fr", "es", "ru"})
    for (const char* page : {"0", "1", "2", "3", "4", "4-1", "4-2"}) {
      const std::string path = std::string("tutorial/HowToText/") + folder + "/tutorial_lang_" + folder + "_" + page + ".png";
      const std::optional<std::string> text = engine::ReadWholeFile(AssetsDir + path);
      EXPECT_TRUE(text && engine::Image::DecodePng(*text)) << path;
    }
}

}  // namespace
