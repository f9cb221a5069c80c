#pragma once

#include <string>
#include <utility>
#include <vector>

namespace pixeltale {

struct Episode;
struct UserData;

namespace episodes {

// How an episode sets its scene up when it starts.
enum class StartKind {
  PartOneGroupHead,  // 1_1, 1_4, 1_6: a hub backdrop when entered from the hub
  PartTwoGroupHead,  // 2_1, 2_3, 2_5: the same, with the second part's view of it
  Walkable,          // 1_2: may be walked through, so it may need its skip button
  Plain,             // 1_3, 1_7: only the returning set-up
  Replayed,          // 1_5: two pause layers
  PartTwoFollower,   // 2_2, 2_4, 2_6: the camera is put at the right end again
};

// Which animation an episode chooses once it has faded in.
enum class EntranceKind {
  PartHead,   // 1_1, 2_1
  GroupHead,  // 1_4, 1_6, 2_3, 2_5
  Middle,     // 1_2
  GroupLast,  // 1_3, 1_7, 2_2, 2_4, 2_6
  Replayed,   // 1_5: its entrance plays until its picture is solved
};

// How the cleared state is shown at the start of a later visit.
enum class RestingKind { None, ClearTrigger, ClearBool, ClearPair };

enum class LeftEnd { None, Fixed, PartOne, PartTwo };

struct EpisodeRules {
  int index;
  StartKind start;
  EntranceKind entrance;
  RestingKind resting;
  float returnCameraX;  // where the camera rests on a returning visit
  float centerX;        // MoveCameraPosToCenter's target
  LeftEnd leftEnd;      // MoveCameraPosToLeft's target
  float leftX;          // ... when it is a fixed one
  bool bLinearCamera;   // the second part's camera moves run at an even speed
  bool bExits;          // ExitAnim plays "Exit"; the last episode of a part leaves that to its ending
  bool bSortsCharacter;
  bool bEnablesAnimator;
  bool bShowsEveryBoard;  // 1_1: its single picture and whatever else the panel holds
};

const EpisodeRules& RulesOf(int index);
// Null for a scene that is no episode.
const EpisodeRules* RulesOfScene(const std::string& scene);
const Episode& EpisodeOf(const EpisodeRules& rules);

// Where the player came from and where they are heading.
struct Visit {
  std::string scene;
  std::string prev;
  std::string dest;

  bool FromMain() const;
  bool IsDestination() const { return dest == scene; }
  // Back from a puzzle, an ending or the collection book: the scene only sets itself up again.
  bool IsReturning() const;
};

struct StartPlan {
  bool bMainBackground = false;
  bool bHideBird = false;
  bool bSkipButton = false;
  bool bCameraAtRightEnd = false;  // before any x below
  bool bCameraPartTwoHubView = false;
  bool bCameraX = false;
  float cameraX = 0;
  std::vector<std::string> triggers;  // in the order they are set
  std::vector<std::pair<std::string, bool>> bools;
};
StartPlan PlanStart(const EpisodeRules& rules, const Visit& visit, const UserData& data);

struct EntrancePlan {
  std::string trigger;  // empty: none
  bool bClearEntranceFlag = false;
  bool bPopupUI = false;
  bool bEnableAnimator = false;
};
EntrancePlan PlanEntrance(const EpisodeRules& rules, const Visit& visit, const UserData& data);

// How many boards of the panel show, board 0 included, out of `boardCount`: each picture's
// board appears once the picture before it is solved.
int BoardsShown(const EpisodeRules& rules, const UserData& data, int boardCount);
// The board whose zoom-in ends the panel's showing.
int LastShownBoard(const EpisodeRules& rules, int boardsShown);

bool EpisodePictureCleared(const EpisodeRules& rules, const UserData& data);

// The destination after this episode moves on: the next episode when this one was it.
std::string DestinationAfter(const EpisodeRules& rules, const std::string& dest);
// The destination as the scene goes by it: one that names no scene stands for the group's
// first scene.
std::string NormalizedDestination(const EpisodeRules& rules, const std::string& dest);

}  // namespace episodes
}  // namespace pixeltale
