/*
 * Runs SaveEditData once over a default save and checks the completeDivision flags of two big
 * pictures: tiles get solved, but the last open one stays unsolved, and a normal picture is not
 * cleared.
 */
#include "game/ui/edit_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "game/state/user_database.h"
#include "tests/support/headless_app.h"

namespace {

using pixeltale::UserDatabase;

int Solved(const pixeltale::MapData& record) {
  return static_cast<int>(std::count(record.completeDivision.begin(), record.completeDivision.end(), true));
}

TEST(EditManagerTest, SolvesTheFirstTilesOfEveryBigPictureButLeavesOneToPlay) {
  testing_support::HeadlessApp app;
  UserDatabase::SetDataFolder(app.data.Path());
  // The expected counts hold only from the default records, so these are put in place before the
  // component runs.
  UserDatabase::GetUserData() = UserDatabase::CreateDefaultUserData();
  auto& edit = app.World().CreateNode("Edit").AddComponent<pixeltale::EditManager>();
  edit.SaveEditData();
  const auto& data = UserDatabase::GetUserData();
  const pixeltale::MapData& second = *data.FindMapData(10002);
  EXPECT_EQ(Solved(second), 24);
  EXPECT_FALSE(second.completeDivision.back()) << "the last tile is left";
  EXPECT_FALSE(second.bClear);
  // The first story picture starts with all but tiles 11 to 13 solved, its last tile among them.
  const pixeltale::MapData& first = *data.FindMapData(10001);
  EXPECT_EQ(Solved(first), 24);
  // Tiles 11 to 13 began open here, so index 13 is checked rather than back() as above.
  EXPECT_FALSE(first.completeDivision[13]) << "its last open tile stays to play";
  EXPECT_FALSE(UserDatabase::GetUserData().FindMapData(1001)->bClear) << "normal pictures are left alone";
}

}  // namespace
