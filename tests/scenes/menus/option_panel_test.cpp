/*
 * Checks the options panel: switches, sign-in through a cloud folder, language choice, the reset
 * of progress and the confirmation popup. Most tests build the panel on a bare canvas with
 * OpenPanel, without loading a scene, and work it with taps and typed text. Results are read from
 * the widgets, the preferences and the saved file. User data and the social services are shared by
 * the whole process, so the fixture resets the data before each test and clears both afterwards.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/file_io.h"
#include "engine/core/services.h"
#include "engine/ui/button.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "game/menus/cloud_setup.h"
#include "game/menus/confirm_popup.h"
#include "game/menus/option.h"
#include "game/menus/progress_reset.h"
#include "game/services/sign_in.h"
#include "game/services/social_services.h"
#include "game/services/sound_manager.h"
#include "game/state/preference_keys.h"
#include "game/state/user_database.h"
#include "game/ui/localized_text.h"
#include "scenes/common/ui_builders.h"
#include "scenes/menus/confirm_popup_content.h"
#include "scenes/menus/option_content.h"
#include "scenes/register_scenes.h"
#include "tests/scenes/menus/menu_test_support.h"

namespace {

using pixeltale::UserDatabase;

// The options panel on a canvas of its own, opened as the hub opens it.
struct OptionPanelTest : ::testing::Test {
  OptionPanelTest() {
    pixeltale::RegisterScenes(app.World());
    UserDatabase::SetDataFolder(app.data.Path());
    UserDatabase::GetUserData() = UserDatabase::CreateDefaultUserData();
  }
  // The body runs before app is destroyed. Without it, a sign-in made by one test would still be
  // installed for the next one.
  ~OptionPanelTest() override {
    UserDatabase::GetUserData() = UserDatabase::CreateDefaultUserData();
    pixeltale::InstallSocialServices(nullptr);
  }

  // Preferences that the panel should show have to be set before this call. The canvas needs a
  // camera of its own because no scene supplies one.
  pixeltale::Option& OpenPanel() {
    pixeltale::ui::CanvasParts parts = pixeltale::ui::MakeCanvas(app.World(), pixeltale::ui::MakeUiCamera(app.World()));
    pixeltale::Option& option = pixeltale::BuildOptionPanel(*parts.safeArea);
    option.Open({});
    app.Frames(40);
    return option;
  }
  engine::Preferences& Prefs() { return app.World().GetServices().preferences; }
  // Waits 30 frames by default, long enough for a page or popup to change; tests that look for an
  // immediate effect pass a smaller number.
  void Tap(const engine::Node& control, int after = 30) { menu_testing::Tap(app, control, after); }
  // Typed text goes in through the input service and not to a given field, so the field has to be
  // tapped first.
  void Type(const std::string& text) {
    app.World().GetServices().input.TypeText(text);
    app.Frames(2);
  }

  testing_support::HeadlessApp app;
};

TEST_F(OptionPanelTest, ShowsTheStoredSwitchesWithoutASound) {
  Prefs().SetInt("SFX", 0);
  Prefs().SetInt("BGM", 1);
  pixeltale::Option& option = OpenPanel();
  EXPECT_FALSE(option._soundToggle->IsOn());
  EXPECT_TRUE(option._musicToggle->IsOn());
  // Setting the toggles to their stored state while the panel opens must not count as a press,
  // which would play the button sound.
  EXPECT_FALSE(pixeltale::SoundManager::Instance().IsPlaySFX("Button"));

  Tap(option._soundToggle->GetNode());
  EXPECT_TRUE(option._soundToggle->IsOn());
  // The fallback of -1 tells a stored value from a missing key.
  EXPECT_EQ(Prefs().GetInt("SFX", -1), 1);
}

TEST_F(OptionPanelTest, WithoutAPlaceSignInOpensTheCloudPageWhoseFolderSignsIn) {
  pixeltale::Option& option = OpenPanel();
  // Awards need a signed-in player, so this button is off now and is checked again once the folder
  // has been accepted.
  EXPECT_FALSE(option._awardButton->bInteractable);
  Tap(option._socialButton->GetNode());
  ASSERT_TRUE(option._cloudPage->GetNode().ActiveInHierarchy());
  EXPECT_FALSE(option._optionToggles->GetNode().ActiveSelf());
  EXPECT_FALSE(Prefs().HasKey("AutoLogin")) << "nothing is tried before a place is chosen";
  pixeltale::CloudSetup& setup = *option._cloudSetup;

  // A folder that is not there is refused with a reason, and nothing is stored.
  Tap(setup.folderField->GetNode(), 2);
  Type(app.data.Path() + "/not-there");
  Tap(setup.saveButton->GetNode());
  EXPECT_EQ(setup.status->text, pixeltale::CloudProblemText(pixeltale::CloudChoiceProblem::FolderMissing).en);
  EXPECT_FALSE(Prefs().HasKey("CloudFolder"));

  std::string synced = app.data.Path() + "/synced";
  // The page refuses a folder that does not exist, so the folder is made before its path is
  // offered.
  ASSERT_TRUE(engine::EnsureDirectory(synced));
  // Sets the whole text in one go, so nothing of the refused path remains in the field.
  setup.folderField->SetText(synced);
  Tap(setup.saveButton->GetNode(), 1);
  // Signing in may take a number of frames; the return of the options page is the sign that it is
  // done, and the preferences are read after that.
  ASSERT_TRUE(app.FramesUntil([&] { return option._optionToggles->GetNode().ActiveSelf(); }));
  EXPECT_EQ(Prefs().GetString("CloudFolder"), synced);
  EXPECT_EQ(Prefs().GetInt("AutoLogin"), 1);
  EXPECT_TRUE(option._awardButton->bInteractable);
  EXPECT_TRUE(option._socialButton->GetNode().ActiveSelf()) << "the entry stays, to change the place";

  // Turning it off brings the guest back and forgets the place.
  Tap(option._socialButton->GetNode());
  Tap(setup.offButton->GetNode());
  EXPECT_FALSE(Prefs().HasKey("CloudFolder"));
  // Turning the cloud off stores a 0 and does not remove the key, so the choice to play as a guest
  // is remembered.
  EXPECT_EQ(Prefs().GetInt("AutoLogin", -1), 0);
  EXPECT_FALSE(pixeltale::SignIn::Current().IsAvailable());
}

TEST_F(OptionPanelTest, ChoosingALanguageRelabelsEveryTextAtOnce) {
  pixeltale::Option& option = OpenPanel();
  engine::Node& panel = option.GetNode();
  // Inactive labels are collected too and noted as hidden, so that an index means the same label
  // in every list, whichever page is open.
  auto texts = [&panel] {
    std::vector<std::string> out;
    for (auto* localized : panel.GetComponentsInChildren<pixeltale::LocalizedLabel>(true))
      out.push_back(localized->GetNode().ActiveInHierarchy() ? localized->label->text : "(hidden)");
    return out;
  };
  std::vector<std::string> english = texts();
  ASSERT_FALSE(english.empty());
  EXPECT_EQ(option._serviceText->text, "Terms of Service");

  Tap(option._languageButton->GetNode());
  ASSERT_TRUE(option._languageToggles->GetNode().ActiveInHierarchy());
  EXPECT_FALSE(option._optionToggles->GetNode().ActiveSelf());
  engine::Toggle* japanese = nullptr;
  // The toggle is found by its language code and not by its place in the list; 22 is the code
  // whose choice gives the Japanese texts below.
  for (const auto& entry : option._languageToggleList)
    if (entry.code == 22) japanese = entry.toggle.Get();
  ASSERT_NE(japanese, nullptr);
  // A single extra frame is allowed, since the labels should change at once and not when the panel
  // is next opened.
  Tap(japanese->GetNode(), 1);

  EXPECT_EQ(Prefs().GetInt("Language", -1), 22);
  EXPECT_EQ(option._serviceText->text, "利用規約");
  // Compares label by label with the English list and skips those now hidden, whose text cannot be
  // judged.
  auto expectAllJapanese = [&] {
    std::vector<std::string> japaneseTexts = texts();
    for (size_t i = 0; i < english.size(); ++i)
      if (japaneseTexts[i] != "(hidden)") {
        EXPECT_NE(japaneseTexts[i], english[i]) << "text " << i << " kept";
      }
  };
  expectAllJapanese();
  // The toggles act as one group: the chosen language is on and the others are off.
  for (const auto& entry : option._languageToggleList) EXPECT_EQ(entry.toggle->IsOn(), entry.code == 22);

  Tap(option._backButton->GetNode(), 1);
  EXPECT_TRUE(option._optionToggles->GetNode().ActiveInHierarchy());
  EXPECT_FALSE(option._languageToggles->GetNode().ActiveSelf());
  // Back on the options page the labels recorded in English are visible again, so this second pass
  // compares the ones that were hidden behind the language page.
  expectAllJapanese();
}

TEST_F(OptionPanelTest, ResetStartsAfreshKeepingEndingsHintsSettingsAndABackup) {
  pixeltale::UserData& data = UserDatabase::GetUserData();
  data.mapData[0].second.bClear = true;
  data.mapData[1].second.bClear = true;
  data.bEnding = true;
  data.hint = 7;
  data.chapterEntranceAnimList[0] = false;
  // Progress is written to disk first, because the reset makes its backup from the saved file; the
  // bytes read next are what the backup must match.
  ASSERT_TRUE(UserDatabase::SaveUserData(false));
  std::optional<std::string> before = engine::ReadWholeFile(UserDatabase::FilePath());
  Prefs().SetInt("clearCount10", 2);
  // A count of 0 is stored on purpose: the reset has to remove the key itself, not just counts
  // above zero.
  Prefs().SetInt("clearCount15", 0);
  Prefs().SetInt("LifeMode", 0);
  // A board stored under a picture's key is not among the things the reset removes, and it is read
  // back unchanged at the end.
  Prefs().SetString("1003", "0120");

  pixeltale::Option& option = OpenPanel();
  Tap(option._resetButton->GetNode());
  pixeltale::ConfirmPopup& confirm = *option._confirmPopup;
  ASSERT_TRUE(confirm.GetNode().ActiveInHierarchy());
  EXPECT_EQ(confirm._descText->text, "Reset the game?");
  // Confirming loads the hub within a frame or two, so the panel and popup references are not used
  // after this tap.
  Tap(confirm._confirmButton->GetNode(), 1);

  EXPECT_EQ(app.World().ActiveSceneName(), "Main");
  EXPECT_EQ(engine::ReadWholeFile(UserDatabase::FilePath() + pixeltale::kUserDataBackupSuffix), before);
  // Memory is filled with defaults and then loaded from disk, so the checks below judge what the
  // reset wrote to the file and not what it left in memory.
  UserDatabase::GetUserData() = UserDatabase::CreateDefaultUserData();
  UserDatabase::LoadUserData();
  const pixeltale::UserData& after = UserDatabase::GetUserData();
  for (const auto& [key, map] : after.mapData) EXPECT_FALSE(map.bClear) << key;
  EXPECT_TRUE(after.bEnding);
  EXPECT_EQ(after.hint, 7);
  // It was set to false before the save, so true shows that entrance animations will play again
  // after the reset.
  EXPECT_TRUE(after.chapterEntranceAnimList[0]);
  EXPECT_FALSE(Prefs().HasKey("clearCount10"));
  EXPECT_FALSE(Prefs().HasKey("clearCount15"));
  EXPECT_EQ(Prefs().GetInt("LifeMode", -1), 0);
  EXPECT_EQ(Prefs().GetString("1003"), "0120");
}

TEST_F(OptionPanelTest, CancellingTheResetKeepsEverything) {
  pixeltale::Option& option = OpenPanel();
  pixeltale::ConfirmPopup& confirm = *option._confirmPopup;
  Prefs().SetInt("clearCount10", 3);
  Tap(option._resetButton->GetNode());
  engine::Node* no = nullptr;
  // The refusing button has no field of its own here, so it is found as the button that is not the
  // confirming one.
  for (auto* button : confirm.GetNode().GetComponentsInChildren<engine::Button>())
    if (button != confirm._confirmButton.Get()) no = &button->GetNode();
  ASSERT_NE(no, nullptr);
  Tap(*no);
  EXPECT_FALSE(confirm.GetNode().ActiveSelf());
  EXPECT_TRUE(Prefs().HasKey("clearCount10"));
  // This test saves nothing itself, so a file on disk could only come from a reset that ran in
  // spite of the refusal.
  EXPECT_FALSE(UserDatabase::HasUserDataFile());
  // The panel stands on a bare canvas, so an empty name means that no scene was loaded.
  EXPECT_EQ(app.World().ActiveSceneName(), "");
}

TEST_F(OptionPanelTest, AConfirmationRunsItsActionOnce) {
  pixeltale::ui::CanvasParts parts = pixeltale::ui::MakeCanvas(app.World(), pixeltale::ui::MakeUiCamera(app.World()));
  pixeltale::ConfirmPopup& confirm = pixeltale::BuildConfirmPopup(*parts.safeArea);
  int runs = 0;
  // Hands over the action before the popup opens; the press on the confirm button is what runs it.
  // The counter is captured by reference and must outlive the taps.
  confirm.ConfirmButtonEvent([&runs] { ++runs; });
  confirm.Open({});
  app.Frames(40);
  Tap(confirm._confirmButton->GetNode());
  // The first tap ran the action and switched the button off, so this one lands on a button that
  // no longer reacts and the counter stays at 1.
  Tap(confirm._confirmButton->GetNode());
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(confirm._confirmButton->bInteractable);
}

}  // namespace
