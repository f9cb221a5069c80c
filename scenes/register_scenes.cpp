#include "scenes/register_scenes.h"

#include <string>

#include "engine/core/world.h"
#include "game/services/sound_manager.h"
#include "game/ui/save_failure_notice.h"
#include "game/state/episodes.h"
#include "game/state/scene_names.h"
#include "scenes/common/save_failure_notice_content.h"
#include "scenes/common/sound_content.h"
#include "scenes/common/stub_scene.h"
#include "scenes/ingame/ingame_scene.h"
#include "scenes/main/main_scene.h"
#include "scenes/menus/achievements_panel_content.h"
#include "scenes/menus/house_advert_content.h"
#include "scenes/menus/collection_book_scene.h"
#include "scenes/menus/review_popup_content.h"
#include "scenes/preprocessing_scene.h"
#include "scenes/showcase/showcase_scene.h"
#include "scenes/story/chapter_scene.h"
#include "scenes/tutorial/how_to_scene.h"

namespace pixeltale {

void RegisterScenes(engine::World& world) {
  // The sound manager is created by whichever scene plays first, so its clips are named here.
  SoundManager::SetContentLoader(LoadSoundContent);
  RegisterReviewPopup(world);
  RegisterHouseAdvert(world);
  RegisterAchievementsPanel(world);
  SaveFailureNotice::SetContentBuilder(BuildSaveFailureNotice);
  // Every scene exists from the start; those not built yet show their name and a way back.
  for (const char* name : scenes::kAll)
    world.Scenes().Register(name, [scene = std::string(name)](engine::World& w) { BuildStubScene(w, scene); });
  world.Scenes().Register(scenes::kPreprocessing, BuildPreprocessingScene);
  world.Scenes().Register(scenes::kIngame, BuildIngameScene);
  world.Scenes().Register(scenes::kMain, BuildMainScene);
  world.Scenes().Register(scenes::kHowTo, BuildHowToScene);
  world.Scenes().Register(kShowcaseSceneName, BuildShowcaseScene);
  world.Scenes().Register(scenes::kCollectionBook, BuildCollectionBookScene);
  for (const auto& episode : Episodes())
    world.Scenes().Register(episode.scene, [index = episode.index](engine::World& w) { BuildChapterScene(w, index); });
}

}  // namespace pixeltale
