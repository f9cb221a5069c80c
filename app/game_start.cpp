#include "app/game_start.h"

#include "engine/core/services.h"
#include "engine/core/world.h"
#include "game/state/episodes.h"
#include "game/state/game_manager.h"
#include "game/state/preference_keys.h"
#include "game/state/scene_names.h"
#include "game/state/user_database.h"
#include "scenes/register_scenes.h"

namespace pixeltale {

namespace {

// Normal pictures return to the hub; big ones to the episode that offers them.
std::string DefaultReturnScene(int key) {
  if (key < 10000) return scenes::kMain;
  const Episode* episode = EpisodeOfPicture(key);
  return episode ? episode->scene : "Chapter1_1";
}

}  // namespace

void StartGame(engine::World& world, const CommandLine& line) {
  RegisterScenes(world);
  if (line.language) world.GetServices().preferences.SetInt(prefs::kLanguage, line.language);
  if (line.puzzleKey > 0) {
    // Opening a puzzle directly skips the first scene, which is where the progress is loaded.
    UserDatabase::LoadUserData();
    auto& game = GameManager::Instance();
    game.ImageKey = line.puzzleKey;
    game.GridIndex = line.tile;
    game.PrevSceneName = line.fromScene.empty() ? DefaultReturnScene(line.puzzleKey) : line.fromScene;
    if (line.puzzleKey < 10000) game.Category = std::to_string(line.puzzleKey / 1000 * 5 + 5);
    world.LoadSceneNow(scenes::kIngame);
    return;
  }
  world.LoadSceneNow(line.scene.empty() ? kFirstSceneName : line.scene);
}

}  // namespace pixeltale
