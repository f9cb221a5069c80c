/*
 * Checks the popup that shows a large picture cut into tiles, each of which is a puzzle of its
 * own. The fixture picks a picture of 2 x 2 tiles, and ReturnFromTile fakes the state left in
 * GameManager by a finished puzzle before it loads the hub, which then reopens the popup. From
 * there the tests read the grid, tap a tile to start its puzzle, or close and reopen the popup.
 * Stored progress has to be in place before the hub loads.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "game/menus/content.h"
#include "game/menus/normal_big_popup.h"
#include "game/menus/normal_ui.h"
#include "game/state/game_manager.h"
#include "game/state/image_info_manager.h"
#include "game/state/normal_clear_count.h"
#include "game/state/user_database.h"
#include "scenes/register_scenes.h"
#include "tests/scenes/menus/menu_test_support.h"
#include "tests/support/headless_app.h"

namespace {

using pixeltale::GameManager;
using pixeltale::UserDatabase;

// The first picture of category "10" cut into 2 x 2 tiles.
int SquareCutPicture() {
  // Two tiles across and four in total leave two rows. The first match in container order is
  // taken, and 0 stands for no match, which the tests rule out before they use the key.
  for (const auto& [key, info] : pixeltale::ImageInfoManager::Instance().normalImageInfoContainer)
    if (pixeltale::NormalCategoryOfKey(key) == "10" && info.TilesAcross() == 2 && info.TileCount() == 4) return key;
  return 0;
}

struct NormalBigPopupTest : ::testing::Test {
  NormalBigPopupTest() {
    pixeltale::RegisterScenes(app.World());
    UserDatabase::SetDataFolder(app.data.Path());
    UserDatabase::GetUserData() = UserDatabase::CreateDefaultUserData();
    app.World().GetServices().preferences.SetInt("AutoLogin", 0);
    auto& game = GameManager::Instance();
    game.ClearKeys.clear();
    game.Category = "10";
    key = SquareCutPicture();
  }
  // Back from a tile of `key` with tiles left to solve: the stage list reopens its popup.
  pixeltale::NormalBigPopup& ReturnFromTile() {
    // These values together tell the hub that the player comes back from a puzzle of this picture.
    // They must be set before the load. Three frames are enough to open the popup and few enough
    // to catch a revealed tile before it fades in.
    auto& game = GameManager::Instance();
    game.PrevSceneName = "Ingame";
    game.ImageKey = key;
    game.IsNormalBigClear = false;
    app.World().LoadSceneNow("Main");
    app.Frames(3);
    return *app.World().FindByType<pixeltale::NormalBigPopup>();
  }
  // The index of a tile is also the index of its button among the children of the grid.
  engine::Node& Tile(pixeltale::NormalBigPopup& popup, int t) { return *popup.contents->GetNode().Child(t); }
  testing_support::HeadlessApp app;
  int key = 0;
};

TEST_F(NormalBigPopupTest, ReturningFromATileRevealsItInTheGrid) {
  ASSERT_NE(key, 0);
  // Tile 3 is complete, tile 1 has a stored board but is not complete, and tiles 0 and 2 are
  // untouched. The popup must therefore count 1 of 4.
  UserDatabase::GetUserData().FindMapData(key)->completeDivision[3] = true;
  app.World().GetServices().preferences.SetString(std::to_string(key) + "_1", std::string(100, '0'));
  // The key names the tile just solved, as picture key, underscore and tile index, and asks for
  // its reveal.
  GameManager::Instance().ClearKeys = {std::to_string(key) + "_3"};
  auto& popup = ReturnFromTile();
  ASSERT_TRUE(popup.GetNode().ActiveInHierarchy());
  EXPECT_TRUE(GameManager::Instance().IsNormalBigClear);
  EXPECT_EQ(popup.completeDivisionText->text, "1 / 4");
  EXPECT_EQ(popup.contents->columnCount, 2);
  EXPECT_TRUE(popup.stateImage->ActiveSelf());
  EXPECT_FALSE(popup.imageNameText->GetNode().ActiveSelf());
  // The grid holds more buttons than this picture needs; those from index 4 on must be hidden.
  for (int t = 4; t < popup.contents->GetNode().ChildCount(); ++t) EXPECT_FALSE(Tile(popup, t).ActiveSelf());
  // An untouched tile shows the first of the tile sprites, and one with a stored board the second.
  EXPECT_EQ(Tile(popup, 0).GetComponent<engine::UiImage>()->sprite.image, popup.tileSprites[0].image);
  EXPECT_EQ(Tile(popup, 1).GetComponent<engine::UiImage>()->sprite.image, popup.tileSprites[1].image);

  // Button 3 shows the bottom-right quarter of the picture, faded in after half a second.
  const pixeltale::ImageInfo& info = *pixeltale::ImageInfoManager::Instance().normalImageInfoContainer.Find(key);
  const auto& tileImage = *Tile(popup, 3).GetComponent<engine::UiImage>()->sprite.image;
  ASSERT_EQ(tileImage.Width(), info.size);
  // Tile 3 sits in column 1 of the lower row, so its pixels start at x = size in the picture. Its
  // y starts at 0 because image rows count from the bottom.
  EXPECT_EQ(tileImage.GetPixel(0, 0).r, info.sprite->GetPixel(info.size, 0).r);
  EXPECT_EQ(tileImage.GetPixel(info.size - 1, info.size - 1).g, info.sprite->GetPixel(2 * info.size - 1, info.size - 1).g);
  EXPECT_LT(Tile(popup, 3).GetComponent<engine::UiImage>()->color.a, 0.01f);
  // The reveal uses up the key, so that opening the popup again does not play it a second time.
  EXPECT_TRUE(GameManager::Instance().ClearKeys.empty());
  // Seventy frames cover both the wait and the fade.
  app.Frames(70);
  EXPECT_FLOAT_EQ(Tile(popup, 3).GetComponent<engine::UiImage>()->color.a, 1);

  // A tile plays its puzzle and comes back here.
  menu_testing::Tap(app, Tile(popup, 2), 2);
  EXPECT_EQ(app.World().ActiveSceneName(), "Ingame");
  EXPECT_EQ(GameManager::Instance().GridIndex, 2);
  EXPECT_EQ(GameManager::Instance().PrevSceneName, "Main");
}

TEST_F(NormalBigPopupTest, BackKeyClosesThePopupBeforeTheStageList) {
  ASSERT_NE(key, 0);
  auto& popup = ReturnFromTile();
  app.Frames(30);
  app.platform.Next([](engine::Input& input) { input.KeyChange(engine::Key::Escape, true); });
  // One press, held for a moment: it must close just the topmost layer, so the stage list is
  // checked afterwards.
  app.platform.At(app.platform.FrameNumber() + 2, [](engine::Input& input) { input.KeyChange(engine::Key::Escape, false); });
  app.Frames(40);
  EXPECT_FALSE(popup.GetNode().ActiveInHierarchy());
  auto* stages = app.World().FindByType<pixeltale::NormalUI>();
  ASSERT_NE(stages, nullptr);
  EXPECT_TRUE(stages->GetNode().ActiveInHierarchy()) << "the stage list stays";

  // A cut picture's slot opens its popup again.
  pixeltale::Content* slot = nullptr;
  // Slots are matched by picture key and not by position, so the order of the stage list does not
  // matter.
  for (auto* content : app.World().FindAllByType<pixeltale::Content>())
    if (content->imageKey == key) slot = content;
  ASSERT_NE(slot, nullptr);
  slot->ContentButton();
  app.Frames(2);
  // The hub has not been loaded again since the popup closed, so the same reference can be checked
  // for the reopening.
  EXPECT_TRUE(popup.GetNode().ActiveInHierarchy());
  EXPECT_EQ(app.World().ActiveSceneName(), "Main");
}

}  // namespace
