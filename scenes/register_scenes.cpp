/*
 * Connects scene names to the functions that build them, and installs the builders for content
 * that belongs to no single scene, such as sounds and notices. Registration only stores the
 * functions; a scene is built when it is loaded by name. It therefore has to run before the first
 * scene is loaded.
 */
#include "scenes/register_scenes.h"

#include "engine/core/world.h"
#include "game/services/sound_manager.h"
#include "game/ui/save_failure_notice.h"
#include "game/state/episodes.h"
#include "game/state/scene_names.h"
#include "scenes/common/save_failure_notice_content.h"
#include "scenes/common/sound_content.h"
#include "scenes/ingame/ingame_scene.h"
#include "scenes/main/main_scene.h"
#include "scenes/menus/achievements_panel_content.h"
#include "scenes/menus/house_advert_content.h"
#include "scenes/menus/collection_book_scene.h"
#include "scenes/menus/review_popup_content.h"
#include "scenes/preprocessing_scene.h"
#include "scenes/showcase/showcase_scene.h"
#include "scenes/story/chapter_scene.h"
#include "scenes/story/cut_scene_scenes.h"
#include "scenes/story/ending_scenes.h"
#include "scenes/story/intro_scenes.h"
#include "scenes/tutorial/how_to_scene.h"

namespace pixeltale {

void RegisterScenes(engine::World& world) {
  // The sound manager is created by whichever scene plays first, so its clips are named here.
  SoundManager::SetContentLoader(LoadSoundContent);
  RegisterReviewPopup(world);
  RegisterHouseAdvert(world);
  RegisterAchievementsPanel(world);
  // This builder and the sound loader are set on the classes themselves, not on the world passed
  // in.
  SaveFailureNotice::SetContentBuilder(BuildSaveFailureNotice);
  world.Scenes().Register(scenes::kPreprocessing, BuildPreprocessingScene);
  world.Scenes().Register(scenes::kIngame, BuildIngameScene);
  world.Scenes().Register(scenes::kMain, BuildMainScene);
  world.Scenes().Register(scenes::kHowTo, BuildHowToScene);
  world.Scenes().Register(kShowcaseSceneName, BuildShowcaseScene);
  world.Scenes().Register(scenes::kCollectionBook, BuildCollectionBookScene);
  world.Scenes().Register(scenes::kIntro1, BuildIntro1Scene);
  world.Scenes().Register(scenes::kIntro2, BuildIntro2Scene);
  // These three names are plain literals, so code that loads a cut scene must spell them exactly
  // the same way.
  world.Scenes().Register("CutScene1", BuildCutScene1);
  world.Scenes().Register("CutScene2", BuildCutScene2);
  world.Scenes().Register("CutScene3", BuildCutScene3);
  world.Scenes().Register(scenes::kEnding, BuildEndingScene);
  world.Scenes().Register(scenes::kEnding2, BuildEnding2Scene);
  // Chapters share one builder that also needs an index, so a lambda adapts it to the one-argument
  // form. The index is copied into the lambda, which keeps no reference to the episode entry.
  for (const auto& episode : Episodes())
    world.Scenes().Register(episode.scene, [index = episode.index](engine::World& w) { BuildChapterScene(w, index); });
}

}  // namespace pixeltale
