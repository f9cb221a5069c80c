/*
 * Drives the store review request in a headless app. With an empty store address, showing the
 * prompt must leave no popup in the world. The second test spawns the popup template directly,
 * bypassing that check, and follows a tap to the opened URL and the popup's removal.
 */
#include <gtest/gtest.h>

#include "engine/core/services.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/menus/review_popup.h"
#include "game/services/web_addresses.h"
#include "scenes/register_scenes.h"
#include "tests/scenes/menus/menu_test_support.h"

namespace {

struct ReviewPopupTest : ::testing::Test {
  ReviewPopupTest() {
    pixeltale::RegisterScenes(app.World());
    // Set before any popup exists; the text expected in the second test shows that 14 selects
    // French.
    app.World().GetServices().preferences.SetInt("Language", 14);
  }
  testing_support::HeadlessApp app;
};

TEST_F(ReviewPopupTest, ABuildWithoutAStorePageSkipsTheRequest) {
  ASSERT_TRUE(pixeltale::web::StoreReviewAddress().empty());
  pixeltale::StoreReviewPrompt prompt;
  prompt.Show();
  app.Frames(2);
  EXPECT_EQ(app.World().FindByType<pixeltale::ReviewPopup>(), nullptr);
}

TEST_F(ReviewPopupTest, GoOpensTheStorePageAndCloses) {
  engine::Node* node = app.World().Spawn(pixeltale::StoreReviewPrompt::kTemplateName);
  ASSERT_NE(node, nullptr);
  auto* popup = node->GetComponent<pixeltale::ReviewPopup>();
  // This build's own address is empty, as the test above asserts, so one is supplied before Show.
  popup->storeAddress = "https://store.example/pixeltale";
  popup->Show();
  app.Frames(40);
  EXPECT_EQ(popup->context->text, "Aimez-vous notre jeu\u00a0? Merci de laisser un avis\u00a0!");
  engine::Button* go = nullptr;
  for (auto* button : node->GetComponentsInChildren<engine::Button>())
    if (button->GetNode().Name() == "Go") go = button;
  ASSERT_NE(go, nullptr);
  menu_testing::Tap(app, go->GetNode(), 40);
  EXPECT_EQ(app.platform.GetHeadlessDevice().openedUrls, std::vector<std::string>{"https://store.example/pixeltale"});
  EXPECT_EQ(app.World().FindByType<pixeltale::ReviewPopup>(), nullptr);
}

}  // namespace
