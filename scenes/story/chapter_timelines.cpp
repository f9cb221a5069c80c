/*
 * Turns an episode's rules into animator states and the transitions between them. Each clip gets
 * its keys from the staging callback in Make, and the moving ones then have sounds, camera moves
 * and panel calls added as timed events. Those events reach the chapter through Call, so the
 * animator has to sit on the chapter's node. Triggers share their states' names, and clips that do
 * not end the scene lead on to the looping Rest.
 */
#include "scenes/story/chapter_timelines.h"

#include <memory>
#include <string>

#include "engine/core/node.h"
#include "engine/render/animation_clip.h"
#include "engine/render/animator.h"
#include "game/story/episodes/episode_chapter.h"
#include "game/story/episodes/episode_rules.h"

namespace pixeltale {

namespace {

using Clip = engine::AnimationClip;
using ChapterCall = std::function<void(EpisodeChapter&)>;

// An event that reaches the episode on the animated node; once the scene is being left it
// does nothing.
Clip::EventAction Call(ChapterCall call) {
  // The chapter is looked up when the event fires; on a node without one nothing happens.
  return [call = std::move(call)](engine::Node& node) {
    auto* chapter = node.GetComponent<EpisodeChapter>();
    if (chapter && !chapter->IsLeaving()) call(*chapter);
  };
}

std::shared_ptr<Clip> Make(const Staging& staging, Beat beat, float length, bool bLoop = false) {
  auto clip = std::make_shared<Clip>(length, bLoop);
  // Without a staging callback the clip keeps its length and can still carry events, but moves
  // nothing.
  if (staging) staging(*clip, beat, length);
  return clip;
}

// The loop is stopped by its own event at `to`, which must fire before the scene is being left,
// since Call drops it after that.
void WalkSounds(Clip& clip, const char* sound, float from, float to) {
  clip.Event(from, Call([sound = std::string(sound)](EpisodeChapter& c) { c.PlaySFXLoop(sound); }));
  clip.Event(to, Call([sound = std::string(sound)](EpisodeChapter& c) { c.StopSFX(sound); }));
}

void PanelAt(Clip& clip, float time) {
  clip.Event(time, Call([](EpisodeChapter& c) { c.PopupUI(); }));
}

void CentreOver(Clip& clip, float time, float seconds) {
  clip.Event(time, Call([seconds](EpisodeChapter& c) { c.MoveCameraPosToCenter(seconds); }));
}

}  // namespace

void BuildEpisodeTimelines(engine::Animator& animator, const episodes::EpisodeRules& rules, const Staging& staging) {
  using namespace beats;
  animator.AddState("Idle", Make(staging, Beat::Waiting, 0));
  animator.AddState("Rest", Make(staging, Beat::Resting, kResting, true));
  animator.AddState("Pause", Make(staging, Beat::Paused, 0));
  // The same pose as Pause, under a name of its own so that a separate trigger can reach it.
  animator.AddState("Pause1", Make(staging, Beat::Paused, 0));
  animator.AddState("Pause2", Make(staging, Beat::PausedMore, 0));
  animator.AddState("Clear", Make(staging, Beat::Cleared, kCleared));
  animator.AddState("Clear1", Make(staging, Beat::Cleared, kCleared));
  animator.AddState("Clear2", Make(staging, Beat::ClearedMore, kCleared));

  auto pass = Make(staging, Beat::RunThrough, kRunThrough);
  WalkSounds(*pass, "Run", 0, kRunThrough - 0.1f);
  pass->Event(0, Call([](EpisodeChapter& c) { c.MoveCameraPosToLeft(kRunThrough - 0.2f); }));
  // Comes after the sound's stop at kRunThrough - 0.1, and 0.15 after the camera has finished its
  // move.
  pass->Event(kRunThrough - 0.05f, Call([](EpisodeChapter& c) { c.MoveNextScene(); }));
  animator.AddState("Pass", pass);

  auto entrance = Make(staging, Beat::Entering, kEntering);
  WalkSounds(*entrance, "Foot", 0, kArrived);
  CentreOver(*entrance, 0, kArrived);
  // The sorting is set to 1 for the walk in and back to 0 on arrival.
  if (rules.bSortsCharacter) {
    entrance->Event(0, Call([](EpisodeChapter& c) { c.ChangeCharacterSorting(1); }));
    entrance->Event(kArrived, Call([](EpisodeChapter& c) { c.ChangeCharacterSorting(0); }));
  }
  PanelAt(*entrance, kEntering - 0.3f);
  animator.AddState("Entrance", entrance);

  auto fromHub = Make(staging, Beat::EnteringFromHub, kEnteringFromHub);
  WalkSounds(*fromHub, "Foot", 0.2f, kArrivedFromHub);
  // Starts 0.2 late and lasts 0.2 less, so the camera still reaches the centre as the leader
  // arrives.
  CentreOver(*fromHub, 0.2f, kArrivedFromHub - 0.2f);
  PanelAt(*fromHub, kEnteringFromHub - 0.3f);
  animator.AddState("EntranceFromMain", fromHub);

  auto stop = Make(staging, Beat::Settling, kSettling);
  CentreOver(*stop, 0, kSettling - 0.2f);
  PanelAt(*stop, 0.3f);
  animator.AddState("Stop", stop);

  auto stopFromHub = Make(staging, Beat::SettlingFromHub, kSettlingFromHub);
  CentreOver(*stopFromHub, 0, kSettlingFromHub - 0.2f);
  PanelAt(*stopFromHub, kSettlingFromHub - 0.2f);
  animator.AddState("StopFromMain", stopFromHub);

  auto exit = Make(staging, Beat::Leaving, kLeaving);
  exit->Event(0, Call([](EpisodeChapter& c) { c.CloseUI(); }));
  // Not set back to 0, as this clip ends by moving to the next scene.
  if (rules.bSortsCharacter) exit->Event(0, Call([](EpisodeChapter& c) { c.ChangeCharacterSorting(1); }));
  WalkSounds(*exit, "Foot", 0.4f, kLeaving - 0.2f);
  // 0.4 + (kLeaving - 0.6) ends the camera move at kLeaving - 0.2, together with the footsteps and
  // 0.1 before the next scene is called.
  exit->Event(0.4f, Call([](EpisodeChapter& c) { c.MoveCameraPosToLeft(kLeaving - 0.6f); }));
  exit->Event(kLeaving - 0.1f, Call([](EpisodeChapter& c) { c.MoveNextScene(); }));
  animator.AddState("Exit", exit);

  // Set-up triggers come first, in the order the episode sets them, one a frame.
  for (const char* state : {"Pause", "Pause1", "Pause2", "Clear", "Clear1", "Clear2"})
    animator.AddTransitionFromAny(state).OnTrigger(state);
  for (const char* state : {"Pass", "Entrance", "EntranceFromMain", "Stop", "StopFromMain", "Exit"})
    animator.AddTransitionFromAny(state).OnTrigger(state);
  // The bool form of the cleared state, read before anything plays.
  animator.AddTransition("Idle", "Clear").WhenBool("Clear", true);
  animator.AddTransition("Pause", "Clear").WhenBool("Clear", true);
  // Idle, Pass and Exit are left out: Idle holds until something sets it off, and the other two
  // end by moving to the next scene.
  for (const char* settled :
       {"Pause", "Pause1", "Pause2", "Clear", "Clear1", "Clear2", "Entrance", "EntranceFromMain", "Stop", "StopFromMain"})
    animator.AddTransition(settled, "Rest").AfterExitTime(1);
}

}  // namespace pixeltale
