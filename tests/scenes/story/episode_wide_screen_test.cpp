#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/state/game_manager.h"
#include "game/state/user_database.h"
#include "scenes/register_scenes.h"
#include "tests/support/headless_app.h"

namespace {

using pixeltale::GameManager;
using pixeltale::UserDatabase;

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
    engine::HeadlessConfig config;
    config.width = c.width;
    config.height = c.height;
    testing_support::HeadlessApp app(config);
    pixeltale::RegisterScenes(app.World());
    UserDatabase::SetDataFolder(app.data.Path());
    UserDatabase::GetUserData() = UserDatabase::CreateDefaultUserData();
    app.World().GetServices().preferences.SetInt("Intro", 3);
    auto& game = GameManager::Instance();
    game.ClearKeys.clear();
    game.ImageKey = 10001;
    game.PrevSceneName = c.prev;
    game.DestSceneName = "Chapter1_1";
    app.World().LoadSceneNow("Chapter1_1");
    app.Frames(c.frames);
    const engine::Camera& camera = *engine::Camera::Main(app.World());
    const float half = camera.orthographicSize * static_cast<float>(c.width) / static_cast<float>(c.height);
    const float reach = std::max(0.0f, kBackgroundHalf - half);
    EXPECT_LE(std::abs(camera.GetNode().Position().x), reach + 1e-4f);
  }
}

}  // namespace
