/*
 * Moves and scales a board under a part of the controls and checks that the part's graphic fades
 * to half alpha and its hint button stops taking presses while the two boxes overlap. The fixture
 * starts them apart; the tests then change the board's transform and run frames, because the
 * overlap is noticed as frames pass.
 */
#include "game/ui/collision_fade.h"

#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "tests/support/headless_app.h"

namespace {

using pixeltale::CollisionFade;

// Frames of 0.05 s: the 0.1 s fade takes two.
struct CollisionFadeTest : ::testing::Test {
  // Must stay the first member: the nodes below are created from its world, and members are
  // initialized in the order they are declared.
  testing_support::HeadlessApp app{[] {
    engine::HeadlessConfig c;
    c.frameStep = 0.05f;
    return c;
  }()};
  engine::Node& board = app.World().CreateNode("Board");
  engine::Node& part = app.World().CreateNode("Controls");
  engine::UiImage& face = part.CreateChild("Face").AddComponent<engine::UiImage>();
  engine::Button& hint = app.World().CreateNode("Hint").AddComponent<engine::Button>();
  CollisionFade* fade = nullptr;

  void SetUp() override {
    board.SetTag(CollisionFade::kBoardTag);
    board.AddComponent<engine::BoxCollider>().size = {4, 4};
    // Ten units to the side, the board starts clear of the part.
    board.SetLocalPosition({10, 0, 0});
    auto& box = part.AddComponent<engine::BoxCollider>();
    box.bIsTrigger = true;
    box.size = {2, 1};
    part.SetLocalPosition({0, -3, 0});
    fade = &part.AddComponent<CollisionFade>();
    fade->graphics = {&face};
    fade->hintButton = &hint;
    app.Frames(2);
  }
};

TEST_F(CollisionFadeTest, FadesWhileTheBoardLiesUnderThePartAndComesBackWhenItLeaves) {
  EXPECT_EQ(face.color.a, 1);
  board.SetLocalPosition({0, 0, 0});  // its lower edge now reaches y -2, the part's top -2.5: apart
  app.Frames(3);
  EXPECT_EQ(face.color.a, 1);
  EXPECT_TRUE(hint.bInteractable);

  board.SetLocalScale(1.5f);  // zoomed: the board reaches down to -3
  // One frame is half of the fade, so the hint is already off while the alpha is still above 0.5.
  app.Frames(1);
  EXPECT_FALSE(hint.bInteractable) << "the hint takes no press while the board lies under the part";
  EXPECT_GT(face.color.a, 0.5f);
  app.Frames(2);
  EXPECT_FLOAT_EQ(face.color.a, 0.5f);

  // The lower edge moves to -3 + 0.6 = -2.4, just above the part's top at -2.5.
  board.SetLocalPosition({0, 0.6f, 0});  // panned up and away
  app.Frames(3);
  EXPECT_FLOAT_EQ(face.color.a, 1);
  EXPECT_TRUE(hint.bInteractable);

  board.SetLocalPosition({0, 0, 0});
  app.Frames(3);
  // No frame runs after this, so deactivation itself must restore the alpha and the hint.
  part.SetActive(false);
  EXPECT_FLOAT_EQ(face.color.a, 1) << "a part hidden while faded comes back whole";
  EXPECT_TRUE(hint.bInteractable);
}

TEST_F(CollisionFadeTest, OtherBoxesDoNotFadeThePart) {
  engine::Node& other = app.World().CreateNode("Other");
  // It reaches down to -5 and covers the part, but lacks the board tag.
  other.AddComponent<engine::BoxCollider>().size = {10, 10};
  app.Frames(3);
  EXPECT_EQ(face.color.a, 1);
  EXPECT_TRUE(hint.bInteractable);
}

}  // namespace
