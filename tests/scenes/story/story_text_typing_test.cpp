#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/label.h"
#include "game/state/game_manager.h"
#include "game/state/image_info_manager.h"
#include "game/state/user_database.h"
#include "game/story/big_map_popup.h"
#include "scenes/register_scenes.h"
#include "tests/support/headless_app.h"

namespace {

using pixeltale::GameManager;
using pixeltale::UserDatabase;

// A label as its reader sees it now: the lines and every drawn glyph's corner.
struct Shown {
  std::vector<engine::TextLine> lines;
  std::vector<engine::Vec2> glyphs;
};

Shown Snapshot(engine::Label& label) {
  const engine::TextLayoutResult& layout = label.Layout();
  Shown shown{layout.lines, {}};
  for (const auto& command : layout.commands) shown.glyphs.push_back(command.corners[0]);
  return shown;
}

// The label's whole text laid out at the same scale, then the typing put back.
Shown Finished(engine::Label& label) {
  const int typed = label.visibleCharacters;
  label.visibleCharacters = -1;
  Shown whole = Snapshot(label);
  label.visibleCharacters = typed;
  label.Layout();
  return whole;
}

void ExpectSameLines(const Shown& partial, const Shown& whole) {
  ASSERT_EQ(partial.lines.size(), whole.lines.size());
  for (size_t l = 0; l < whole.lines.size(); ++l) {
    EXPECT_EQ(partial.lines[l].first, whole.lines[l].first) << "line " << l;
    EXPECT_EQ(partial.lines[l].count, whole.lines[l].count) << "line " << l;
    EXPECT_FLOAT_EQ(partial.lines[l].baseline, whole.lines[l].baseline) << "line " << l;
    EXPECT_FLOAT_EQ(partial.lines[l].width, whole.lines[l].width) << "line " << l;
  }
  ASSERT_LE(partial.glyphs.size(), whole.glyphs.size());
  for (size_t g = 0; g < partial.glyphs.size(); ++g) EXPECT_EQ(partial.glyphs[g], whole.glyphs[g]) << "glyph " << g;
}

// A picture's title and story are typed in letter by letter in its final lines: while typing, no
// word moves to another line and no letter moves, in every language.
TEST(StoryTextTypingTest, TypedStoryKeepsTheLinesOfTheWholeText) {
  for (int language : {10, 14, 15, 22, 23, 30, 34}) {
    SCOPED_TRACE(language);
    testing_support::HeadlessApp app;
    pixeltale::RegisterScenes(app.World());
    UserDatabase::SetDataFolder(app.data.Path());
    UserDatabase::GetUserData() = UserDatabase::CreateDefaultUserData();
    app.World().GetServices().preferences.SetInt("AutoLogin", 0);
    pixeltale::ImageInfoManager::Instance().SetLanguage(language);
    auto& record = *UserDatabase::GetUserData().FindMapData(10004);
    record.completeDivision.assign(25, true);
    record.bClear = true;
    auto& game = GameManager::Instance();
    game.ClearKeys = {"10004_3", "10004"};
    game.PrevSceneName = "Ingame";
    game.ImageKey = 10004;
    app.World().LoadSceneNow("Chapter1_2");
    auto* popup = app.World().FindByType<pixeltale::BigMapPopup>();
    ASSERT_NE(popup, nullptr);
    int typedStory = 0;
    for (int sample = 0; sample < 3; ++sample) {
      app.Frames(70);  // 0.5 s of waiting, then about 23 characters of story per sample
      for (engine::Label* label : {popup->_storyTitleText.Get(), popup->_storyText.Get()}) {
        ASSERT_NE(label, nullptr);
        ExpectSameLines(Snapshot(*label), Finished(*label));
      }
      typedStory = popup->_storyText->visibleCharacters;
    }
    EXPECT_GT(typedStory, 40) << "the story was sampled into its second line";
  }
}

}  // namespace
