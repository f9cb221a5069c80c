/*
 * Starts a headless application directly on a puzzle, without going through the menus. The
 * constructor registers the scenes, loads the user data and puts the choice of puzzle into
 * GameManager; Reopen then loads the scene, which is why it comes last.
 */
#include "tests/support/opened_puzzle.h"

#include "engine/core/services.h"
#include "engine/core/world.h"
#include "game/puzzle/ingame.h"
#include "game/state/game_manager.h"
#include "game/state/user_database.h"
#include "scenes/register_scenes.h"

namespace testing_support {

OpenedPuzzle::OpenedPuzzle(int key, int tile, const char* from, int width, int height, const std::string& dataFolder)
    : app(
          [&] {
            engine::HeadlessConfig c;
            c.width = width;
            c.height = height;
            return c;
          }(),
          dataFolder) {
  pixeltale::RegisterScenes(app.World());
  // The folder has to be set before the load, which takes no path of its own.
  pixeltale::UserDatabase::SetDataFolder(app.World().GetServices().dataPath);
  pixeltale::UserDatabase::LoadUserData();
  auto& game = pixeltale::GameManager::Instance();
  game.ImageKey = key;
  game.GridIndex = tile;
  game.PrevSceneName = from;
  game.ClearKeys.clear();
  // A player who has seen the first-play tutorials: their overlays would cover the board.
  auto& preferences = app.World().GetServices().preferences;
  for (const char* seen : {"Tutorial", "ZoomTuto"})
    if (!preferences.HasKey(seen)) preferences.SetInt(seen, 0);
  Reopen();
}

void OpenedPuzzle::Reopen() {
  app.World().LoadSceneNow("Ingame");
  app.Frames(3);
  // Looked up again after each load, so callers should read `ingame` afresh after Reopen.
  ingame = app.World().FindByType<pixeltale::Ingame>();
}

}  // namespace testing_support
