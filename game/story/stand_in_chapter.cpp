/*
 * Decides on entry whether to pass straight through to another episode or to show the panel, and
 * on exit which scene comes next. The route travels between scenes in GameManager's destination
 * and previous scene names, and the episode table supplies the links and groups. EntranceAnim
 * records the current scene as the previous one before either outcome.
 */
#include "game/story/stand_in_chapter.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "game/state/episodes.h"
#include "game/state/game_manager.h"
#include "game/state/scene_names.h"
#include "game/story/big_map_popup.h"
#include "game/ui/popup.h"

namespace pixeltale {

namespace {

const Episode* EpisodeOfScene(const std::string& scene) {
  for (const auto& episode : Episodes())
    if (scene == episode.scene) return &episode;
  return nullptr;
}

}  // namespace

void StandInChapter::EntranceAnim() {
  auto& game = GameManager::Instance();
  const std::string scene = GetWorld().ActiveSceneName();
  // Entered at the head of its chain on the way to a later episode: that episode at once.
  const std::string destination = game.DestSceneName;
  game.PrevSceneName = scene;
  // Both lookups are tested before they are dereferenced, and a destination equal to this scene is
  // left out so that it does not leave for itself. Converting one side to std::string compares the
  // group names as text, not as pointers.
  if (!destination.empty() && destination != scene && EpisodeOfScene(destination) && EpisodeOfScene(scene) &&
      EpisodeOfScene(destination)->groupFirstScene == std::string(EpisodeOfScene(scene)->groupFirstScene))
    return LeaveTo(EpisodeOfScene(destination)->scene);
  // A big map that is already showing keeps the panel from opening over it.
  if (!(bigMapPopup && bigMapPopup->GetNode().ActiveInHierarchy())) PopupUI();
}

void StandInChapter::PopupUI() {
  if (!_chapterUI) return;
  _chapterUI->GetNode().SetActive(true);
  _chapterUI->Open({});
}

void StandInChapter::ExitAnim() {
  const Episode* episode = EpisodeOfScene(GetWorld().ActiveSceneName());
  // The main scene covers both a scene absent from the table and an episode with no next scene.
  const char* next = episode && episode->nextScene ? episode->nextScene : scenes::kMain;
  GameManager::Instance().DestSceneName = next;
  LeaveTo(next);
}

}  // namespace pixeltale
