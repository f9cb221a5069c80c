#include <gtest/gtest.h>

#include <string>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/state/game_manager.h"
#include "game/state/user_database.h"
#include "game/story/big_map_popup.h"
#include "game/story/illustration.h"
#include "scenes/register_scenes.h"
#include "tests/support/headless_app.h"

namespace {

using pixeltale::BigMapPopup;
using pixeltale::Illustration;
using pixeltale::UserDatabase;

// Where every moving layer of an illustration lies and how it looks now.
std::string Poses(const Illustration& illustration) {
  std::string poses;
  for (const auto& part : illustration.Parts()) {
    const engine::Node& node = *part.node;
    const engine::Vec2 at = node.GetComponent<engine::UiRect>()->AnchoredPosition();
    poses += std::to_string(at.x) + "," + std::to_string(at.y) + "," + std::to_string(node.LocalRotation()) + "," +
             std::to_string(node.LocalScale().x) + "," + std::to_string(part.image ? part.image->color.a : 1) + ";";
  }
  return poses;
}

// A picture solved earlier opens on its illustration, built from its description, which moves
// while it is shown; swapping to the tiles holds it still, swapping back sets it moving again.
TEST(IllustrationTest, MovesWhileShownAndHoldsStillBehindTheTiles) {
  testing_support::HeadlessApp app;
  pixeltale::RegisterScenes(app.World());
  UserDatabase::SetDataFolder(app.data.Path());
  UserDatabase::GetUserData() = UserDatabase::CreateDefaultUserData();
  auto& record = *UserDatabase::GetUserData().FindMapData(10005);
  record.completeDivision.assign(25, true);
  record.bClear = true;
  auto& game = pixeltale::GameManager::Instance();
  game.ClearKeys.clear();
  game.PrevSceneName = "Ingame";
  game.ImageKey = 10005;
  app.World().LoadSceneNow("Chapter1_3");
  app.Frames(80);
  auto* popup = app.World().FindByType<BigMapPopup>();
  ASSERT_TRUE(popup && popup->mIllust);
  auto* illustration = popup->mIllust->GetComponent<Illustration>();
  ASSERT_NE(illustration, nullptr);
  // The sky and its three groups of stars, the wall, the window, the bird and two stars.
  EXPECT_EQ(illustration->Parts().size(), 9u);
  EXPECT_TRUE(illustration->IsStart);
  const std::string shown = Poses(*illustration);
  app.Frames(10);
  EXPECT_NE(Poses(*illustration), shown) << "the loops run";

  popup->SwapButton();
  app.Frames(60);
  EXPECT_TRUE(popup->_tiles->ActiveSelf());
  EXPECT_FALSE(illustration->IsStart);
  const std::string held = Poses(*illustration);
  app.Frames(10);
  EXPECT_EQ(Poses(*illustration), held) << "behind the tiles it holds still";

  popup->SwapButton();
  app.Frames(60);
  EXPECT_FALSE(popup->_tiles->ActiveSelf());
  EXPECT_TRUE(illustration->IsStart);
  app.Frames(10);
  EXPECT_NE(Poses(*illustration), held);
}

}  // namespace
