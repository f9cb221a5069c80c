/*
 * Builds the story's characters by name and checks the node tree that animation code can rely on:
 * a sorting group on the root, a Body standing on its feet, a Shadow behind it, and Lids or Glow
 * for certain names. Names without art and a height of zero must give a node with no children.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/story/art/story_art.h"
#include "tests/support/headless_app.h"

namespace {

namespace story_art = pixeltale::story_art;

struct StoryCastTest : ::testing::Test {
  const engine::Resources& Resources() { return app.World().GetServices().resources; }
  testing_support::HeadlessApp app;
};

TEST_F(StoryCastTest, EveryCastMemberStandsOnItsFeetAtTheAskedHeightWithItsNamedParts) {
  // Both sets are checked in both directions: a listed character must have the part, and an
  // unlisted one must not. A new cast member with lids or a glow has to be added here.
  const std::set<std::string> withLids{"Girl", "Bear", "Wizard", "Fairy", "Owl"};
  const std::set<std::string> withGlow{"Fairy", "Wizard", "Ghost", "Butterfly"};
  engine::Node& stage = app.World().CreateNode("Stage");
  for (const std::string& name : story_art::CastNames()) {
    SCOPED_TRACE(name);
    engine::Node& character = story_art::BuildCharacter(stage, name, 2.4f, Resources());
    EXPECT_EQ(character.Name(), name);
    EXPECT_NE(character.GetComponent<engine::SortingGroup>(), nullptr);
    auto* body = character.Find("Body") ? character.Find("Body")->GetComponent<engine::SpriteRenderer>() : nullptr;
    ASSERT_NE(body, nullptr);
    ASSERT_TRUE(body->sprite);
    EXPECT_NEAR(body->sprite.Size().y, 2.4f, 1e-3f);
    // A pivot at the sprite's bottom edge puts the feet at the node's origin, so the height of 2.4
    // is measured upwards from there.
    EXPECT_EQ(body->sprite.pivot.y, 0.0f);
    auto* shadow = character.Find("Shadow") ? character.Find("Shadow")->GetComponent<engine::SpriteRenderer>() : nullptr;
    ASSERT_NE(shadow, nullptr);
    EXPECT_LT(shadow->sortingOrder, body->sortingOrder);
    // A blink or sleep turns the lids on; they start open-eyed.
    engine::Node* lids = character.Find("Body/Lids");
    EXPECT_EQ(lids != nullptr, withLids.count(name) == 1);
    if (lids) {
      EXPECT_FALSE(lids->ActiveSelf());
    }
    EXPECT_EQ(character.Find("Body/Glow") != nullptr, withGlow.count(name) == 1);
  }
}

TEST_F(StoryCastTest, AnUnknownNameBuildsAnEmptyNodeInsteadOfFailing) {
  engine::Node& stage = app.World().CreateNode("Stage");
  engine::Node& nobody = story_art::BuildCharacter(stage, "Dragon", 2, Resources());
  EXPECT_EQ(nobody.ChildCount(), 0);
  // A known name with no height is treated like an unknown one.
  EXPECT_EQ(story_art::BuildCharacter(stage, "Girl", 0, Resources()).ChildCount(), 0);
}

}  // namespace
