/*
 * Walks a first start from the terms popup to the intro, once per language, by tapping the
 * controls. The fixture registers the scenes, points the user database at the app's data folder
 * and only then loads Preprocessing. The test reads the popup's texts, opens and closes the
 * document reader, works the two toggles, then accepts everything and follows the popup across the
 * scene change.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/services.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "game/menus/terms_of_service_popup.h"
#include "game/menus/terms_reader.h"
#include "game/state/user_database.h"
#include "scenes/register_scenes.h"
#include "tests/scenes/menus/menu_test_support.h"

namespace {

struct TermsCase {
  engine::LanguageCode device;
  const char* service;
  const char* accept;
  const char* readerTitle;
};

struct TermsAcceptanceTest : ::testing::TestWithParam<TermsCase> {
  // Static because it runs in the constructor's initializer list, before app exists. The device
  // language has to be in the config by then.
  static engine::HeadlessConfig Config() {
    engine::HeadlessConfig config;
    config.language = GetParam().device;
    return config;
  }
  TermsAcceptanceTest() : app(Config()) {
    pixeltale::RegisterScenes(app.World());
    pixeltale::UserDatabase::SetDataFolder(app.data.Path());
    app.World().LoadSceneNow("Preprocessing");
    app.Frames(3);
  }
  engine::Preferences& Prefs() { return app.World().GetServices().preferences; }
  void Tap(const engine::Node& control, int after = 1) { menu_testing::Tap(app, control, after); }

  testing_support::HeadlessApp app;
};

TEST_P(TermsAcceptanceTest, FirstStartAcceptsBothDocumentsThenUncoversTheIntro) {
  auto* popup = app.World().FindByType<pixeltale::TermsOfServicePopup>();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->GetNode().ActiveInHierarchy());
  EXPECT_EQ(popup->serviceText->text, GetParam().service);
  EXPECT_EQ(popup->acceptButtonText->text, GetParam().accept);

  // The document opens inside the game, in the player's language.
  Tap(popup->serviceLinkButton->GetNode(), 30);
  ASSERT_TRUE(popup->reader->GetNode().ActiveInHierarchy());
  EXPECT_EQ(popup->reader->titleText->text, GetParam().readerTitle);
  EXPECT_FALSE(popup->reader->webButton->GetNode().ActiveSelf()) << "no web page is set in this build";
  app.platform.Next([](engine::Input& input) { input.KeyChange(engine::Key::Escape, true); });
  app.Frames(40);
  EXPECT_FALSE(popup->reader->GetNode().ActiveSelf());

  // Starting needs both documents ticked.
  EXPECT_FALSE(popup->gamestartButton->bInteractable);
  Tap(popup->serviceToggle->GetNode());
  EXPECT_FALSE(popup->gamestartButton->bInteractable);
  Tap(popup->privacyToggle->GetNode());
  EXPECT_TRUE(popup->gamestartButton->bInteractable);
  // Unticking one document takes the start button away again, so its state follows both toggles in
  // either direction.
  Tap(popup->serviceToggle->GetNode());
  EXPECT_FALSE(popup->gamestartButton->bInteractable);
  // Ticking alone stores nothing; the key appears only with the accept tap below.
  EXPECT_FALSE(Prefs().HasKey("TermsOfService"));

  Tap(popup->acceptButton->GetNode());
  EXPECT_TRUE(popup->serviceToggle->IsOn());
  // The stored value is 0, so the default of -1 is what tells it from an absent key.
  EXPECT_EQ(Prefs().GetInt("TermsOfService", -1), 0);
  app.Frames(20);
  EXPECT_EQ(app.World().ActiveSceneName(), "Intro1");
  EXPECT_EQ(Prefs().GetInt("Intro", -1), 0);
  ASSERT_NE(app.World().FindByType<pixeltale::TermsOfServicePopup>(), nullptr) << "lives on over the intro";
  app.Frames(20);
  EXPECT_EQ(app.World().FindByType<pixeltale::TermsOfServicePopup>(), nullptr) << "gone once the intro shows";
}

// Test names come from the position in Values. A third case would also be called Korean, and gtest
// rejects duplicate names, so extend the lambda along with the list.
INSTANTIATE_TEST_SUITE_P(
    Languages, TermsAcceptanceTest,
    ::testing::Values(TermsCase{engine::LanguageCode::English, "Terms of Service", "Accept all", "Terms of Service"},
                      TermsCase{engine::LanguageCode::Korean, "서비스 이용약관", "모두 동의", "서비스 이용약관"}),
    [](const auto& entry) { return entry.index == 0 ? std::string("English") : std::string("Korean"); });

}  // namespace
