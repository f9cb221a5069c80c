#include "app/game_start.h"

#include "engine/core/services.h"
#include "engine/core/world.h"
#include "game/menus/achievements_panel.h"
#include "game/menus/review_popup.h"
#include "game/services/achievement_store.h"
#include "game/services/social_services.h"
#include "game/state/episodes.h"
#include "game/state/game_manager.h"
#include "game/state/image_info_manager.h"
#include "game/state/normal_clear_count.h"
#include "game/state/preference_keys.h"
#include "game/state/scene_names.h"
#include "game/state/user_database.h"
#include "game/ui/save_failure_notice.h"
#include "scenes/common/edit_panel_content.h"
#include "scenes/register_scenes.h"

namespace pixeltale {

namespace {

// Normal pictures return to the hub; big ones to the episode that offers them.
std::string DefaultReturnScene(int key) {
  if (key < 10000) return scenes::kMain;
  const Episode* episode = EpisodeOfPicture(key);
  return episode ? episode->scene : "Chapter1_1";
}

// The size badge and the award counts read the category: a normal picture's comes from its key
// range, as the journey sets it; a big picture's from its tile size, as its tile popup sets it.
std::string CategoryOf(int key) {
  if (key < 10000) return NormalCategoryOfKey(key);
  const ImageInfo* info = ImageInfoManager::Instance().bigImageInfoContainer.Find(key);
  return info ? std::to_string(info->size) : std::string();
}

}  // namespace

void StartGame(engine::World& world, const CommandLine& line) {
  RegisterScenes(world);
  static StoreReviewPrompt reviewPrompt;
  ReviewPrompt::Install(&reviewPrompt);
  // Before anything is saved, so the first save that fails is told.
  SaveFailureNotice::Instance();
  if (line.language) world.GetServices().preferences.SetInt(prefs::kLanguage, line.language);
  auto& preferences = world.GetServices().preferences;
  if (!line.cloudFolder.empty()) preferences.SetString(cloud_settings::kFolder, line.cloudFolder);
  if (!line.cloudAddress.empty()) preferences.SetString(cloud_settings::kAddress, line.cloudAddress);
  if (!line.cloudUser.empty()) preferences.SetString(cloud_settings::kUser, line.cloudUser);
  InstallSocialServices(CloudProviderFromSettings(world.GetServices().preferences, world.GetServices().dataPath));
  AchievementStore::Local().Load(world.GetServices().dataPath);
  static StoredAchievements achievements;
  Achievements::Install(&achievements);
  if (line.bEdit) BuildEditPanel(world);
  if (line.puzzleKey > 0) {
    // Opening a puzzle directly skips the first scene, which is where the progress is loaded.
    UserDatabase::LoadUserData();
    auto& game = GameManager::Instance();
    game.ImageKey = line.puzzleKey;
    game.GridIndex = line.tile;
    game.PrevSceneName = line.fromScene.empty() ? DefaultReturnScene(line.puzzleKey) : line.fromScene;
    game.Category = CategoryOf(line.puzzleKey);
    world.LoadSceneNow(scenes::kIngame);
    return;
  }
  // Any scene but the first one starts without the step that loads the progress.
  if (!line.scene.empty() && line.scene != kFirstSceneName) UserDatabase::LoadUserData();
  world.LoadSceneNow(line.scene.empty() ? kFirstSceneName : line.scene);
}

}  // namespace pixeltale
