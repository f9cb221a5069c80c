#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/board/board_screen_rects.h"
#include "game/menus/dreamy.h"
#include "game/state/game_manager.h"
#include "game/state/user_database.h"
#include "game/story/chapter_menu_bar.h"
#include "scenes/register_scenes.h"
#include "tests/support/headless_app.h"

namespace {

using pixeltale::GameManager;
using pixeltale::UserDatabase;

engine::HeadlessConfig Screen(int width, int height) {
  engine::HeadlessConfig config;
  config.width = width;
  config.height = height;
  return config;
}

void EnterFirstEpisode(testing_support::HeadlessApp& app, const std::string& prev, int frames) {
  pixeltale::RegisterScenes(app.World());
  UserDatabase::SetDataFolder(app.data.Path());
  UserDatabase::GetUserData() = UserDatabase::CreateDefaultUserData();
  app.World().GetServices().preferences.SetInt("Intro", 3);
  auto& game = GameManager::Instance();
  game.ClearKeys.clear();
  game.ImageKey = 10001;
  game.PrevSceneName = prev;
  game.DestSceneName = "Chapter1_1";
  app.World().LoadSceneNow("Chapter1_1");
  app.Frames(frames);
}

struct Case {
  int width, height;
  const char* prev;  // where the player comes from
  int frames;        // long enough for the entrance's camera move
};

// On a screen wider than a phone an episode's own camera moves (its entrance, its resting place
// after a puzzle) stay inside the range a drag allows, so the view never runs past the edge of
// the picture and the first drag does not jump.
TEST(EpisodeWideScreenTest, TheCameraRestsWhereADragCouldTakeIt) {
  constexpr float kBackgroundHalf = 8.4f;
  for (const Case& c : {Case{2048, 1536, "Chapter1_1", 240}, Case{1080, 1080, "Chapter1_1", 240},
                        Case{2048, 1536, "Ingame", 2}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " from " + c.prev);
    testing_support::HeadlessApp app(Screen(c.width, c.height));
    EnterFirstEpisode(app, c.prev, c.frames);
    const engine::Camera& camera = *engine::Camera::Main(app.World());
    const float half = camera.orthographicSize * static_cast<float>(c.width) / static_cast<float>(c.height);
    const float reach = std::max(0.0f, kBackgroundHalf - half);
    EXPECT_LE(std::abs(camera.GetNode().Position().x), reach + 1e-4f);
  }
}

// The episode's interface keeps to a phone-shaped column on a landscape tablet, but a popup in
// it dims the whole screen.
TEST(EpisodeWideScreenTest, TheStoryMenuDimsTheWholeScreen) {
  testing_support::HeadlessApp app(Screen(2048, 1536));
  EnterFirstEpisode(app, "Ingame", 2);
  app.World().FindByType<pixeltale::BasedUI>()->ChapterButton();
  app.Frames(40);
  const auto& menu = *app.World().FindByType<pixeltale::Dreamy>();
  const engine::Rect backdrop = pixeltale::UiScreenRect(*menu.backgroundImage->GetNode().GetComponent<engine::UiRect>());
  EXPECT_NEAR(backdrop.x, 0, 1);
  EXPECT_NEAR(backdrop.y, 0, 1);
  EXPECT_NEAR(backdrop.XMax(), 2048, 1);
  EXPECT_NEAR(backdrop.YMax(), 1536, 1);
}

}  // namespace
