/*
 * Plays an ending's sounds and leads back to the episode it came from, behind a cover that fades
 * in if there is one. On the way back the stored previous scene is loaded and the ending's name
 * takes its place.
 */
#include "game/story/animation_event.h"

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/ui_image.h"
#include "game/services/sound_manager.h"
#include "game/state/game_manager.h"
#include "game/state/scene_names.h"
#include "game/ui/tweens.h"

namespace pixeltale {

namespace {

// Where an ending leads when it was not started from an episode (opened directly): the last
// episode of its story part.
std::string FallbackEpisode(const std::string& ending) { return ending == scenes::kEnding2 ? "Chapter2_6" : "Chapter1_7"; }

}  // namespace

void AnimationEvent::MovePrevScene() {
  // Further calls during the fade are ignored, so the scene is loaded once.
  if (bLeaving) return;
  bLeaving = true;
  engine::World* world = &GetWorld();
  auto back = [world] {
    auto& game = GameManager::Instance();
    std::string previous = game.PrevSceneName;
    const std::string& ending = world->ActiveSceneName();
    // An unknown name, or the ending's own, would lead nowhere or back here.
    if (!world->Scenes().Has(previous) || previous == ending) {
      engine::Log::Message("ending: no episode to return to (", previous, "); going to the story part's last one");
      previous = FallbackEpisode(ending);
    }
    // Stored before the load, while the active scene is still the ending.
    game.PrevSceneName = ending;
    world->LoadScene(previous);
  };
  engine::UiImage* cover = _fadeImage.Get();
  if (!cover) return back();
  cover->GetNode().SetActive(true);
  // Stops an earlier fade that would compete for the cover's alpha.
  GetWorld().GetTweens().Kill(*cover);
  tweens::FadeAlpha(GetWorld(), *cover, 1, kFadeSeconds).OnComplete(back);
}

void AnimationEvent::PlaySFXOnce(const std::string& key) { SoundManager::Instance().PlaySFX(key, false, 0); }

}  // namespace pixeltale
