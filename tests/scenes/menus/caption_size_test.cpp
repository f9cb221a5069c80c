/*
 * Walks through the menus and story scenes in several languages and checks that the captions of
 * buttons and toggles stay readable inside their boxes. The tests open a page, run frames so that
 * it can settle, and call Check, which adds one line to `faults` for each bad caption it finds.
 * The list is judged only at the end, so one run reports the bad captions of all the pages and not
 * just the first. The steps build on each other: a page is reached from the one opened before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/text/line_breaking.h"
#include "engine/render/text/rich_text.h"
#include "engine/render/text/utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_rect.h"
#include "game/menus/after_story_popup.h"
#include "game/menus/collection_book.h"
#include "game/menus/dreamy.h"
#include "game/menus/journy.h"
#include "game/menus/main_ui.h"
#include "game/menus/option.h"
#include "game/state/game_manager.h"
#include "game/state/image_info_manager.h"
#include "game/state/user_database.h"
#include "game/story/stage_button.h"
#include "scenes/menus/menu_widgets.h"
#include "tests/scenes/menus/menu_test_support.h"
#include "tests/support/headless_app.h"

namespace {

using pixeltale::GameManager;
using pixeltale::UserDatabase;

std::string PathOf(const engine::Node& node) {
  std::string path = node.Name();
  // Leaves out the topmost node, which has no parent: a button under a canvas under the root gives
  // "Canvas/Button".
  for (const engine::Node* n = node.Parent(); n && n->Parent(); n = n->Parent()) path = n->Name() + "/" + path;
  return path;
}

// Whether every line of the layout starts where a line may start: a long word cut in two reads
// as two words.
bool WordsWhole(const engine::Label& label, const engine::TextLayoutResult& layout) {
  std::vector<char32_t> codepoints;
  // A line's `first` is used as an index into the code points, so markup is stripped and carriage
  // returns are dropped to make the positions agree with the layout.
  std::string plain = label.bRichText ? engine::StripRichText(label.text) : label.text;
  engine::Utf8Reader reader(plain);
  for (char32_t c; reader.Next(c);)
    if (c != '\r') codepoints.push_back(c);
  for (const engine::TextLine& line : layout.lines) {
    if (line.first == 0 || line.first > static_cast<int>(codepoints.size())) continue;
    char32_t before = codepoints[line.first - 1];
    // A line right after a newline is a wanted break. Otherwise a break must be allowed between
    // the two neighbouring characters: "Sett" and "ings" on two lines fails, "Save" and "now"
    // passes.
    if (before != '\n' && !engine::CanBreakBetween(before, codepoints[line.first])) return false;
  }
  return true;
}

// What is wrong with the captions of the buttons and toggles on screen: shrunk below the share
// of their size that still reads as a caption, or not fitting their box even so.
void CheckCaptions(engine::World& world, const std::string& where, std::vector<std::string>& faults) {
  for (engine::Label* label : world.FindAllByType<engine::Label>()) {
    const engine::Node& node = label->GetNode();
    if (!node.ActiveInHierarchy() || label->text.empty()) continue;
    // Plain text outside buttons and toggles is not held to these limits.
    if (!node.GetComponentInParent<engine::Button>() && !node.GetComponentInParent<engine::Toggle>()) continue;
    const engine::TextLayoutResult& layout = label->Layout();
    // With best fit the text may shrink from maxSize, so that is the size to measure against;
    // otherwise it is the fixed fontSize.
    const float designed = label->bBestFit ? label->maxSize : label->fontSize;
    const engine::Vec2 box = label->GetUiRect().Size();
    // Only the first fault found is kept, in the order size, box, cut word. One unit of overrun is
    // let through, and width counts only for labels that wrap.
    std::string fault;
    // The half unit leaves room for rounding. With a floor of 0.5 and a designed size of 40, 19.5
    // would still pass and 19 would not.
    if (layout.fontSize < designed * pixeltale::menus::kCaptionFloor - 0.5f)
      fault = "shrunk to " + std::to_string(static_cast<int>(layout.fontSize)) + " of " +
              std::to_string(static_cast<int>(designed));
    else if (layout.bTruncated || layout.size.y > box.y + 1 || (label->bWordWrap && layout.size.x > box.x + 1))
      fault = "runs out of its box";
    else if (!WordsWhole(*label, layout))
      fault = "a word is cut in two";
    if (!fault.empty()) faults.push_back(where + ": " + PathOf(node) + " \"" + label->text + "\" " + fault);
  }
}

struct MenuCaptionsTest : ::testing::TestWithParam<int> {
  MenuCaptionsTest() {
    menu_testing::StartAsReturningPlayer(app);
    // The test parameter is the language, set before any scene is loaded so that the texts come up
    // in it from the start.
    app.World().GetServices().preferences.SetInt("Language", GetParam());
    // GameManager outlives a test, and the long test below leaves a destination behind that would
    // change how the next one's scenes open.
    GameManager::Instance().DestSceneName.clear();
  }
  void Check(const std::string& where) { CheckCaptions(app.World(), where, faults); }
  template <typename T>
  T& Find() {
    T* found = app.World().FindByType<T>();
    EXPECT_NE(found, nullptr);
    return *found;
  }
  testing_support::HeadlessApp app;
  std::vector<std::string> faults;
};

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

// Every caption of the hub, its panels, the stage list, the story menu's two pages, the
// collection book, the first episode's panel and the skip buttons of the story, in each language.
TEST_P(MenuCaptionsTest, KeepAReadableSizeInsideTheirBox) {
  app.World().LoadSceneNow("Main");
  app.Frames(60);
  auto& menu = Find<pixeltale::MainUI>();
  menu._mainToggle->SetIsOn(true);
  app.Frames(30);
  Check("hub");
  menu._dreamyToggle->SetIsOn(true);
  app.Frames(40);
  Check("story menu");
  Find<pixeltale::Dreamy>().NextButtonEvent();
  app.Frames(40);
  Check("story menu, part two");
  menu._optionToggle->SetIsOn(true);
  app.Frames(40);
  Check("options");
  auto& option = Find<pixeltale::Option>();
  option.LanguageButton();
  app.Frames(40);
  Check("languages");
  // Goes back from the language page to the options' first page, from which the cloud page is
  // opened.
  option.BackButton();
  app.Frames(40);
  option.SocialButton();
  app.Frames(40);
  Check("cloud save");
  option.BackButton();
  app.Frames(40);
  menu._journyToggle->SetIsOn(true);
  app.Frames(40);
  Check("journey");
  // Solved stages show their pictures' names.
  for (const auto& [key, info] : pixeltale::ImageInfoManager::Instance().normalImageInfoContainer)
    if (auto* progress = UserDatabase::GetUserData().FindMapData(key)) progress->bClear = true;
  Find<pixeltale::Journy>().Normal10Button();
  app.Frames(200);
  Check("stage list");

  for (const auto& [key, info] : pixeltale::ImageInfoManager::Instance().bigImageInfoContainer)
    if (auto* progress = UserDatabase::GetUserData().FindMapData(key)) progress->bClear = true;
  GameManager::Instance().PrevSceneName = "Main";
  app.World().LoadSceneNow("CollectionBook");
  app.Frames(40);
  auto& book = Find<pixeltale::CollectionBook>();
  // Turns pages until the after-story button shows, or stops on the last page if it never does:
  // with three pages currentPage ends at 2.
  while (!book._afterStoryButton->GetNode().ActiveInHierarchy() && book.currentPage + 1 < book.part1->ChildCount()) {
    book.NextButtonEvent();
    app.Frames(2);
  }
  Check("collection book");

  // Throws away the clears set above, so that the story is entered with a new player's progress.
  UserDatabase::GetUserData() = UserDatabase::CreateDefaultUserData();
  GameManager::Instance().DestSceneName = "Chapter1_1";
  app.World().LoadSceneNow("Chapter1_1");
  app.Frames(700);
  Check("first episode");
  // On the way to a later episode the scenes show their skip buttons.
  GameManager::Instance().PrevSceneName = "Main";
  // The destination now differs from the scene being loaded, unlike in the visit before, where
  // both were Chapter1_1.
  GameManager::Instance().DestSceneName = "Chapter1_3";
  app.World().LoadSceneNow("Chapter1_1");
  app.Frames(60);
  Check("episode walked through");
  app.World().LoadSceneNow("CutScene1");
  app.Frames(60);
  Check("cut scene");
  EXPECT_TRUE(faults.empty()) << Joined(faults);
}

// The first start's terms popup and the hub's choice between playing as a guest and signing in.
TEST_P(MenuCaptionsTest, OfTheFirstStartKeepAReadableSizeInsideTheirBox) {
  auto& preferences = app.World().GetServices().preferences;
  // The fixture sets up a returning player, who is past both questions. Without these two keys the
  // terms and the sign-in choice come up again.
  preferences.DeleteKey("TermsOfService");
  preferences.DeleteKey("AutoLogin");
  app.World().LoadSceneNow("Preprocessing");
  app.Frames(10);
  Check("terms");
  app.World().LoadSceneNow("Main");
  app.Frames(10);
  Check("first hub");
  EXPECT_TRUE(faults.empty()) << Joined(faults);
}

// Each number is a value of the "Language" preference, and both tests above run once for each of
// the seven.
INSTANTIATE_TEST_SUITE_P(Languages, MenuCaptionsTest, ::testing::Values(10, 14, 15, 22, 23, 30, 34));

}  // namespace
