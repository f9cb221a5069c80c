/*
 * Decides, without touching the scene, what an episode does for a given visit and saved progress.
 * A table holds one row per episode; PlanStart and PlanEntrance switch on the row's kinds and
 * return plans that EpisodeChapter carries out. User data is only read here: a plan that uses up
 * the entrance flag says so and leaves the write to the caller. The other functions work out which
 * boards show and where the player heads next. Rows, episodes and the user data's flag lists share
 * one index, so a row's first field must equal its position in the table.
 */
#include "game/story/episodes/episode_rules.h"

#include <algorithm>
#include <array>

#include "game/state/episodes.h"
#include "game/state/scene_names.h"
#include "game/state/user_data.h"

namespace pixeltale::episodes {

namespace {

using S = StartKind;
using E = EntranceKind;
using R = RestingKind;
using L = LeftEnd;

// index, start, entrance, resting, return x, centre x, left end, left x, linear, exits, sorts,
// enables animator, every board
constexpr std::array<EpisodeRules, 13> kRules{{
    {0, S::PartOneGroupHead, E::PartHead, R::ClearTrigger, 2.5f, 2.5f, L::Fixed, -2.925f, false, true, true, false, true},
    {1, S::Walkable, E::Middle, R::ClearTrigger, 1.99f, 1.99f, L::PartOne, 0, false, true, false, false, false},
    {2, S::Plain, E::GroupLast, R::ClearTrigger, 1.7f, 1.7f, L::PartOne, 0, false, true, true, false, false},
    {3, S::PartOneGroupHead, E::GroupHead, R::ClearTrigger, 0, 0, L::PartOne, 0, false, true, true, false, false},
    {4, S::Replayed, E::Replayed, R::None, 0, 0, L::PartOne, 0, false, true, true, false, false},
    {5, S::PartOneGroupHead, E::GroupHead, R::ClearTrigger, 0, 0, L::PartOne, 0, false, true, false, false, false},
    {6, S::Plain, E::GroupLast, R::None, 0, 0, L::None, 0, false, false, false, false, false},
    {7, S::PartTwoGroupHead, E::PartHead, R::None, 0, 0, L::PartTwo, 0, true, true, false, false, false},
    {8, S::PartTwoFollower, E::GroupLast, R::ClearTrigger, 0, 0, L::PartTwo, 0, true, true, false, false, false},
    {9, S::PartTwoGroupHead, E::GroupHead, R::ClearTrigger, 0, 0, L::PartTwo, 0, true, true, false, false, false},
    {10, S::PartTwoFollower, E::GroupLast, R::ClearPair, 0, 0, L::PartTwo, 0, true, true, false, true, false},
    {11, S::PartTwoGroupHead, E::GroupHead, R::ClearBool, 0, 0, L::PartTwo, 0, true, true, false, false, false},
    {12, S::PartTwoFollower, E::GroupLast, R::None, 0, 0, L::PartTwo, 0, true, false, false, true, false},
}};

constexpr float kPartOneHubViewX = 8.4f;
// Episode 10 is the one row with ClearPair, and this is the episode right after it, whose entrance
// flag decides on the second trigger.
constexpr int kPartTwoFinaleIndex = 11;

// A picture without a record counts as unsolved.
bool Cleared(const UserData& data, int key) {
  const MapData* record = data.FindMapData(key);
  return record && record->bClear;
}

void PlanResting(const EpisodeRules& rules, const UserData& data, StartPlan& plan) {
  // Nothing is added while the episode's clear flag is still set, even if its last picture is
  // solved.
  if (!EpisodePictureCleared(rules, data) || data.chapterClearAnimList[rules.index]) return;
  switch (rules.resting) {
    case R::None: break;
    case R::ClearTrigger: plan.triggers.push_back("Clear"); break;
    case R::ClearBool: plan.bools.emplace_back("Clear", true); break;
    case R::ClearPair:
      plan.triggers.push_back("Clear1");
      // With episode 11's entrance still to be played only "Clear1" is set; once that flag is
      // spent, both are.
      if (!data.chapterEntranceAnimList[kPartTwoFinaleIndex]) plan.triggers.push_back("Clear2");
      break;
  }
}

void PlanReturn(const EpisodeRules& rules, const Visit& visit, StartPlan& plan) {
  if (!visit.IsReturning()) return;
  plan.triggers.push_back("Pause");
  plan.bCameraX = true;
  plan.cameraX = rules.returnCameraX;
}

// The first-time entrance while its flag is set (the flag is then cleared), else `otherwise`.
std::string EntranceOr(const EpisodeRules& rules, const UserData& data, EntrancePlan& plan, const char* entrance,
                       const char* otherwise = "Stop") {
  // A spent flag gives the fallback and leaves the plan's request unset, so the caller saves
  // nothing.
  if (!data.chapterEntranceAnimList[rules.index]) return otherwise;
  plan.bClearEntranceFlag = true;
  return entrance;
}

}  // namespace

// Throws std::out_of_range for an index outside 0 to 12; -1 turns into a huge unsigned value and
// is caught the same way.
const EpisodeRules& RulesOf(int index) { return kRules.at(static_cast<size_t>(index)); }

const EpisodeRules* RulesOfScene(const std::string& scene) {
  for (const auto& episode : Episodes())
    if (scene == episode.scene) return &kRules[static_cast<size_t>(episode.index)];
  return nullptr;
}

const Episode& EpisodeOf(const EpisodeRules& rules) { return Episodes()[static_cast<size_t>(rules.index)]; }

bool Visit::FromMain() const { return prev == scenes::kMain; }

bool Visit::IsReturning() const {
  // Matches "Ending" anywhere in the name, so any scene whose name contains it counts as an
  // ending.
  return prev == scenes::kIngame || prev.find("Ending") != std::string::npos || prev == scenes::kCollectionBook;
}

bool EpisodePictureCleared(const EpisodeRules& rules, const UserData& data) {
  // The last picture stands for the whole episode, so its list must not be empty.
  return Cleared(data, *(EpisodeOf(rules).pictures.end() - 1));
}

StartPlan PlanStart(const EpisodeRules& rules, const Visit& visit, const UserData& data) {
  StartPlan plan;
  switch (rules.start) {
    case S::PartOneGroupHead:
      if (visit.FromMain()) {
        plan.bMainBackground = true;
        plan.bCameraX = true;
        plan.cameraX = kPartOneHubViewX;
        if (EpisodePictureCleared(rules, data)) plan.triggers.push_back("Clear");
        plan.bSkipButton = !visit.IsDestination();
        // Returns before PlanResting, so from the hub a solved episode gets its "Clear" from the
        // line above, whatever its clear flag says. The second part's heads do go on to
        // PlanResting.
        return plan;
      }
      plan.bHideBird = true;
      PlanReturn(rules, visit, plan);
      break;
    case S::PartTwoGroupHead:
      if (visit.FromMain()) {
        plan.bMainBackground = true;
        plan.bCameraPartTwoHubView = true;
        plan.bSkipButton = !visit.IsDestination();
      } else {
        plan.bHideBird = true;
        PlanReturn(rules, visit, plan);
      }
      break;
    case S::Walkable:
      PlanReturn(rules, visit, plan);
      // Unlike the group heads, this applies wherever the player came from.
      plan.bSkipButton = !visit.IsDestination();
      break;
    case S::Plain: PlanReturn(rules, visit, plan); break;
    case S::Replayed:
      if (visit.IsReturning()) {
        plan.triggers.push_back("Pause1");
        plan.bCameraX = true;
        plan.cameraX = rules.returnCameraX;
        // "Pause2" is left out only when the picture is solved and the clear flag is spent. This
        // row's resting kind is None, so PlanResting adds nothing to it.
        if (!EpisodePictureCleared(rules, data) || data.chapterClearAnimList[rules.index]) plan.triggers.push_back("Pause2");
      }
      break;
    case S::PartTwoFollower:
      plan.bCameraAtRightEnd = true;
      PlanReturn(rules, visit, plan);
      break;
  }
  // Comes after the switch because triggers are set in list order: a returning visit gets "Pause"
  // first and "Clear" after it.
  PlanResting(rules, data, plan);
  return plan;
}

EntrancePlan PlanEntrance(const EpisodeRules& rules, const Visit& visit, const UserData& data) {
  EntrancePlan plan;
  // A returning visit leaves the entrance flag as it is, so a first entrance not yet played is
  // kept for a later visit.
  if (visit.IsReturning()) {
    // After a puzzle the big picture is open; its closing shows the panel.
    plan.bPopupUI = visit.prev != scenes::kIngame;
    return plan;
  }
  switch (rules.entrance) {
    case E::PartHead:
      if (!visit.FromMain())
        plan.trigger = "Stop";
      else if (!visit.IsDestination())
        plan.trigger = "Pass";
      else
        plan.trigger = EntranceOr(rules, data, plan, "Entrance", "StopFromMain");
      break;
    case E::GroupHead:
      if (visit.FromMain()) {
        if (!visit.IsDestination())
          plan.trigger = "Pass";
        else
          plan.trigger = EntranceOr(rules, data, plan, "EntranceFromMain", "StopFromMain");
      } else if (visit.IsDestination()) {
        plan.trigger = EntranceOr(rules, data, plan, "Entrance");
      }
      break;
    case E::Middle:
      // Passing through does not spend the flag; the first entrance waits for a visit that ends
      // here.
      plan.trigger = visit.IsDestination() ? EntranceOr(rules, data, plan, "Entrance") : "Pass";
      break;
    case E::GroupLast:
      plan.trigger = EntranceOr(rules, data, plan, "Entrance");
      plan.bEnableAnimator = rules.bEnablesAnimator;
      break;
    case E::Replayed:
      // An unsolved picture replays the entrance on every non-returning visit; a solved one plays
      // it only while the flag is still set.
      if (data.chapterEntranceAnimList[rules.index] || !EpisodePictureCleared(rules, data)) {
        plan.trigger = "Entrance";
        plan.bClearEntranceFlag = true;
      } else {
        plan.trigger = "Stop";
      }
      break;
  }
  return plan;
}

int BoardsShown(const EpisodeRules& rules, const UserData& data, int boardCount) {
  if (rules.bShowsEveryBoard) return boardCount;
  const auto& pictures = EpisodeOf(rules).pictures;
  int shown = 1;
  int position = 0;
  // The furthest picture with a solved predecessor decides. With three pictures and only the first
  // solved, `shown` ends at 2, and board 0 makes it three boards. The position test comes first so
  // that `it - 1` is never taken at the beginning.
  for (auto it = pictures.begin(); it != pictures.end(); ++it, ++position)
    if (position == 0 || Cleared(data, *(it - 1))) shown = position + 1;
  return std::min(boardCount, 1 + shown);
}

// Boards count from 0, so three shown boards end at index 2. An episode that shows every board
// uses board 1, however many follow it.
int LastShownBoard(const EpisodeRules& rules, int boardsShown) { return rules.bShowsEveryBoard ? 1 : boardsShown - 1; }

std::string DestinationAfter(const EpisodeRules& rules, const std::string& dest) {
  const Episode& episode = EpisodeOf(rules);
  // Heading for this episode moves on to the next one, while a destination further on is kept. The
  // last episode has no successor, so its destination stays too.
  if (dest != episode.scene || rules.index + 1 >= static_cast<int>(Episodes().size())) return dest;
  return Episodes()[static_cast<size_t>(rules.index + 1)].scene;
}

std::string NormalizedDestination(const EpisodeRules& rules, const std::string& dest) {
  for (const char* scene : scenes::kAll)
    if (dest == scene) return dest;
  // Any name in kAll is accepted above, episode or not; only an unknown one falls back to the
  // group's first scene.
  return EpisodeOf(rules).groupFirstScene;
}

}  // namespace pixeltale::episodes
