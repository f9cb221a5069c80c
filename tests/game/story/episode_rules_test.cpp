/*
 * Checks the decisions behind the story episodes: which trigger an arrival fires, what state a
 * scene starts in, how many boards show, where the story heads next and how far the camera may
 * pan. The planning functions take an episode's rules, a visit (scene, previous scene,
 * destination) and the progress data, and return a plan that the tests compare, so no world or
 * animator is needed. In the progress lists true means that an animation is still to play and
 * false that it has played.
 */
#include "game/story/episodes/episode_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/state/episodes.h"
#include "game/state/user_data.h"
#include "game/story/chapter_camera_range.h"

namespace {

using namespace pixeltale::episodes;
using pixeltale::UserData;

// Fresh progress over the story's pictures.
UserData Fresh() {
  // Every story picture gets a record here because Clear dereferences what FindMapData returns for
  // its key.
  UserData data;
  for (const auto& episode : pixeltale::Episodes())
    for (int key : episode.pictures) data.mapData.push_back({key, pixeltale::MapData{}});
  return data;
}

void Clear(UserData& data, int key) { data.FindMapData(key)->bClear = true; }

// The name must be one that RulesOfScene knows, as its result is dereferenced at once.
const EpisodeRules& Rules(const char* scene) { return *RulesOfScene(scene); }

TEST(EpisodeRules, EntranceTriggerFollowsWhereThePlayerCameFromWhereTheyHeadAndTheFlags) {
  struct Case {
    const char* scene;
    const char* prev;
    const char* dest;
    bool bFlag;          // the episode's entrance flag
    bool bPictureCleared;
    const char* trigger;
    bool bClearsFlag;
  };
  // Chapter1_1 reached from Chapter1_2 stops even with its flag set, and leaves the flag alone.
  // Chapter1_4 tells the hub from a cut scene: Main gives EntranceFromMain or StopFromMain,
  // CutScene3 gives Entrance or Stop. Chapter1_5 plays its entrance with the flag off as long as
  // its last picture is unsolved; once that is solved, the flag decides.
  const Case cases[] = {
      {"Chapter1_1", "Main", "Chapter1_3", true, false, "Pass", false},
      {"Chapter1_1", "Main", "Chapter1_1", true, false, "Entrance", true},
      {"Chapter1_1", "Main", "Chapter1_1", false, false, "StopFromMain", false},
      {"Chapter1_1", "Chapter1_2", "Chapter1_1", true, false, "Stop", false},
      {"Chapter1_2", "CutScene1", "Chapter1_3", true, false, "Pass", false},
      {"Chapter1_2", "CutScene1", "Chapter1_2", true, false, "Entrance", true},
      {"Chapter1_2", "Chapter1_5", "Chapter1_2", false, false, "Stop", false},
      {"Chapter1_3", "CutScene2", "Chapter1_3", true, false, "Entrance", true},
      {"Chapter1_3", "Chapter1_1", "Chapter1_3", false, false, "Stop", false},
      {"Chapter1_4", "Main", "Chapter1_5", true, false, "Pass", false},
      {"Chapter1_4", "Main", "Chapter1_4", true, false, "EntranceFromMain", true},
      {"Chapter1_4", "Main", "Chapter1_4", false, false, "StopFromMain", false},
      {"Chapter1_4", "CutScene3", "Chapter1_4", true, false, "Entrance", true},
      {"Chapter1_4", "CutScene3", "Chapter1_4", false, false, "Stop", false},
      {"Chapter1_4", "Chapter1_2", "Chapter1_5", true, false, "", false},
      {"Chapter1_5", "Chapter1_4", "Chapter1_5", false, false, "Entrance", true},
      {"Chapter1_5", "Chapter1_4", "Chapter1_5", false, true, "Stop", false},
      {"Chapter1_5", "Chapter1_4", "Chapter1_5", true, true, "Entrance", true},
      {"Chapter2_1", "Main", "Chapter2_2", true, false, "Pass", false},
      {"Chapter2_6", "Chapter2_5", "Chapter2_6", true, false, "Entrance", true},
  };
  for (const Case& c : cases) {
    UserData data = Fresh();
    const EpisodeRules& rules = Rules(c.scene);
    data.chapterEntranceAnimList[rules.index] = c.bFlag;
    // The picture that counts is the last in the episode's list, so a case that sets this column
    // needs an episode with at least one picture.
    if (c.bPictureCleared) Clear(data, *(EpisodeOf(rules).pictures.end() - 1));
    const EntrancePlan plan = PlanEntrance(rules, {c.scene, c.prev, c.dest}, data);
    const std::string label = std::string(c.scene) + " from " + c.prev + " to " + c.dest;
    EXPECT_EQ(plan.trigger, c.trigger) << label;
    EXPECT_EQ(plan.bClearEntranceFlag, c.bClearsFlag) << label;
    EXPECT_FALSE(plan.bPopupUI) << label;
  }
}

TEST(EpisodeRules, AReturningVisitOnlyShowsThePanelAgainAndNeverAfterAPuzzle) {
  for (const char* scene : {"Chapter1_1", "Chapter1_2", "Chapter1_4", "Chapter1_5", "Chapter2_3", "Chapter2_6"})
    for (const char* prev : {"Ingame", "Ending", "Ending2", "CollectionBook"}) {
      UserData data = Fresh();
      // The destination is the scene itself and the entrance flag is still set, which on another
      // arrival can start the entrance; here the previous scene overrides both, and the flag is
      // kept for later.
      const EntrancePlan plan = PlanEntrance(Rules(scene), {scene, prev, scene}, data);
      EXPECT_EQ(plan.trigger, "") << scene << " from " << prev;
      EXPECT_FALSE(plan.bClearEntranceFlag) << scene << " from " << prev;
      EXPECT_EQ(plan.bPopupUI, std::string(prev) != "Ingame") << scene << " from " << prev;
    }
  EXPECT_TRUE(PlanEntrance(Rules("Chapter2_4"), {"Chapter2_4", "Chapter2_3", "Chapter2_4"}, Fresh()).bEnableAnimator);
}

TEST(EpisodeRules, StartSetUpShowsTheHubBackdropOrRestsAndShowsTheClearedStateOnceItsAnimationHasPlayed) {
  UserData data = Fresh();
  // Picture 20003 is solved while slot 3 of the clear list stays true. From Main the plan then
  // holds Clear at once; back from Ingame it holds just Pause until that slot turns false.
  Clear(data, 20003);
  StartPlan fromHub = PlanStart(Rules("Chapter1_4"), {"Chapter1_4", "Main", "Chapter1_5"}, data);
  EXPECT_TRUE(fromHub.bMainBackground);
  EXPECT_TRUE(fromHub.bSkipButton);
  EXPECT_FLOAT_EQ(fromHub.cameraX, 8.4f);
  EXPECT_EQ(fromHub.triggers, std::vector<std::string>{"Clear"}) << "from the hub the solved picture alone counts";

  StartPlan back = PlanStart(Rules("Chapter1_4"), {"Chapter1_4", "Ingame", "Chapter1_4"}, data);
  EXPECT_TRUE(back.bHideBird);
  EXPECT_FALSE(back.bMainBackground);
  EXPECT_EQ(back.triggers, std::vector<std::string>{"Pause"}) << "its clear animation is still due";
  data.chapterClearAnimList[3] = false;
  back = PlanStart(Rules("Chapter1_4"), {"Chapter1_4", "Ingame", "Chapter1_4"}, data);
  EXPECT_EQ(back.triggers, (std::vector<std::string>{"Pause", "Clear"}));
  EXPECT_FLOAT_EQ(back.cameraX, 0);

  // 1_3 reads its own flag (index 2) with its own picture, 10008.
  UserData third = Fresh();
  // Picture 10004 and slot 1 are not what 1_3 reads, so changing both has no effect on its
  // triggers. Solving 10008 is not enough either: slot 2 must be false as well.
  Clear(third, 10004);
  third.chapterClearAnimList[1] = false;
  EXPECT_TRUE(PlanStart(Rules("Chapter1_3"), {"Chapter1_3", "Chapter1_2", "Chapter1_3"}, third).triggers.empty());
  Clear(third, 10008);
  EXPECT_TRUE(PlanStart(Rules("Chapter1_3"), {"Chapter1_3", "Chapter1_2", "Chapter1_3"}, third).triggers.empty());
  third.chapterClearAnimList[2] = false;
  EXPECT_EQ(PlanStart(Rules("Chapter1_3"), {"Chapter1_3", "Chapter1_2", "Chapter1_3"}, third).triggers,
            std::vector<std::string>{"Clear"});

  // 2_4 adds "Clear2" once 2_5's entrance has played; 2_5 keeps its cleared state in a bool.
  UserData second = Fresh();
  // Slot 10 belongs to 2_4 and slot 11 to 2_5, in the clear list as in the entrance list. The
  // second trigger of 2_4 therefore hangs on its neighbour's progress, and the vectors are
  // compared in order, Clear1 before Clear2.
  Clear(second, 20011);
  second.chapterClearAnimList[10] = false;
  const Visit fourth{"Chapter2_4", "Chapter2_3", "Chapter2_4"};
  EXPECT_EQ(PlanStart(Rules("Chapter2_4"), fourth, second).triggers, std::vector<std::string>{"Clear1"});
  second.chapterEntranceAnimList[11] = false;
  EXPECT_EQ(PlanStart(Rules("Chapter2_4"), fourth, second).triggers, (std::vector<std::string>{"Clear1", "Clear2"}));
  Clear(second, 30006);
  second.chapterClearAnimList[11] = false;
  const StartPlan fifth = PlanStart(Rules("Chapter2_5"), {"Chapter2_5", "Main", "Chapter2_5"}, second);
  EXPECT_TRUE(fifth.bCameraPartTwoHubView);
  EXPECT_EQ(fifth.bools, (std::vector<std::pair<std::string, bool>>{{"Clear", true}}));

  // 1_5's second pause layer stays until its clear animation has played.
  UserData greed = Fresh();
  const Visit again{"Chapter1_5", "CollectionBook", "Chapter1_5"};
  EXPECT_EQ(PlanStart(Rules("Chapter1_5"), again, greed).triggers, (std::vector<std::string>{"Pause1", "Pause2"}));
  // With 20006 solved and slot 4 spent, Pause2 drops out and no clear trigger takes its place. The
  // last check keeps this progress but arrives from Chapter1_4, which shows that the pause belongs
  // to the return from CollectionBook.
  Clear(greed, 20006);
  greed.chapterClearAnimList[4] = false;
  EXPECT_EQ(PlanStart(Rules("Chapter1_5"), again, greed).triggers, std::vector<std::string>{"Pause1"});
  EXPECT_TRUE(PlanStart(Rules("Chapter1_5"), {"Chapter1_5", "Chapter1_4", "Chapter1_5"}, greed).triggers.empty());
}

TEST(EpisodeRules, EachBoardAppearsOnceThePictureBeforeItIsSolved) {
  UserData data = Fresh();
  const EpisodeRules& second = Rules("Chapter1_2");
  // Two of the four boards show before anything is solved; 10002 brings the third and 10003 the
  // fourth. LastShownBoard counts from zero, hence 3 for four boards, and takes no progress data.
  EXPECT_EQ(BoardsShown(second, data, 4), 2);
  Clear(data, 10002);
  EXPECT_EQ(BoardsShown(second, data, 4), 3);
  Clear(data, 10003);
  EXPECT_EQ(BoardsShown(second, data, 4), 4);
  EXPECT_EQ(LastShownBoard(second, 4), 3);

  UserData gap = Fresh();
  // The pictures before 10007 stay unsolved, yet all five boards count as shown, so the count must
  // not stop at the first unsolved picture.
  Clear(gap, 10007);
  EXPECT_EQ(BoardsShown(Rules("Chapter1_3"), gap, 5), 5) << "only the picture just before counts";

  const EpisodeRules& first = Rules("Chapter1_1");
  EXPECT_EQ(BoardsShown(first, Fresh(), 3), 3);
  // All three boards show with fresh progress, yet the index is 1 and not 2: it can't be worked
  // out as the number of boards less one.
  EXPECT_EQ(LastShownBoard(first, 3), 1);
}

TEST(EpisodeRules, TheStoryMovesItsDestinationOnOnlyFromTheDestinationItself) {
  EXPECT_EQ(DestinationAfter(Rules("Chapter1_1"), "Chapter1_1"), "Chapter1_2");
  // With the destination already at 1_3, a visit to 1_1 leaves it there, so replaying an earlier
  // episode can't pull the story back.
  EXPECT_EQ(DestinationAfter(Rules("Chapter1_1"), "Chapter1_3"), "Chapter1_3");
  EXPECT_EQ(DestinationAfter(Rules("Chapter2_5"), "Chapter2_5"), "Chapter2_6");
  // A name that is no episode falls back to the episode before the current one: Chapter9_9 seen
  // from 1_2 becomes Chapter1_1. Main is kept although it is no episode.
  EXPECT_EQ(NormalizedDestination(Rules("Chapter1_2"), "Chapter9_9"), "Chapter1_1");
  EXPECT_EQ(NormalizedDestination(Rules("Chapter2_6"), ""), "Chapter2_5");
  EXPECT_EQ(NormalizedDestination(Rules("Chapter2_6"), "Main"), "Main");
}

TEST(ChapterCameraRange, ScreensOfEveryShapeKeepTheViewOnTheBackground) {
  struct Case {
    int width, height;
    float left, right;
  };
  // The half widths are 7.3 x 1080 / 1920 = 4.10625, which leaves 8.4 - 4.10625 = 4.29375 on
  // either side, and 7.3 for the square, which leaves 1.1. At 2048 x 1536 the half width of about
  // 9.73 exceeds 8.4, so the range closes to 0 instead of turning inside out.
  for (const Case& c : {Case{1080, 1920, -4.29375f, 4.29375f}, Case{1080, 1080, -1.1f, 1.1f}, Case{2048, 1536, 0, 0}}) {
    const float half = 7.3f * static_cast<float>(c.width) / static_cast<float>(c.height);
    const auto range = pixeltale::ChapterCameraRange::For(half, 16.8f);
    EXPECT_NEAR(range.left, c.left, 1e-4f) << c.width << "x" << c.height;
    EXPECT_NEAR(range.right, c.right, 1e-4f) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(range.Clamp(-20), range.left);
    EXPECT_FLOAT_EQ(range.Clamp(20), range.right);
  }
}

}  // namespace
