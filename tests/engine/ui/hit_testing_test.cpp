#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_mask.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::Vec2;

class HitTesting : public ui_testing::UiFixture {
 protected:
  HitTesting() {
    engine::Node& back = AddImage("Back", {0, 0}, {100, 100}).GetNode();
    AddImage("BackChild", {30, 30}, {20, 20}, &back);
    AddImage("Front", {0, 0}, {50, 50});
    AddImage("Ghost", {0, 0}, {200, 30}).bRaycastTarget = false;
    AddImage("Hidden", {-40, 40}, {20, 20}).GetNode().SetActive(false);

    auto& passThrough = World().CreateNode("PassThrough", &Root());
    passThrough.AddComponent<engine::CanvasGroup>().bBlocksRaycasts = false;
    AddImage("InPassThrough", {-40, -40}, {20, 20}, &passThrough);

    engine::Node& window = AddImage("Window", {0, -120}, {40, 40}).GetNode();
    window.AddComponent<engine::UiMask>();
    AddImage("Masked", {0, 0}, {120, 120}, &window);

    auto& upper = World().CreateNode("UpperCanvas").AddComponent<engine::Canvas>();
    upper.sortingOrder = 5;
    AddImage("Upper", {0, 150}, {40, 40}, &upper.GetNode());
    auto& lower = World().CreateNode("LowerCanvas").AddComponent<engine::Canvas>();
    lower.sortingOrder = -5;
    AddImage("Lower", {40, 150}, {40, 40}, &lower.GetNode());
    AddImage("UnderUpper", {10, 150}, {60, 40});
    Frames(1);
  }

  std::string HitAt(Vec2 canvasPoint) {
    engine::UiGraphic* hit = Events().RaycastAt(ScreenPoint(canvasPoint));
    return hit ? hit->GetNode().Name() : "";
  }
};

TEST_F(HitTesting, PicksTheTopmostElementThatTakesPointers) {
  struct Case {
    Vec2 point;
    const char* expected;
  };
  const Case cases[] = {
      {{0, 0}, "Front"},          // later sibling over earlier, invisible-to-pointer Ghost skipped
      {{35, 35}, "BackChild"},    // a child over its parent
      {{-35, 35}, "Back"},        // the inactive Hidden is skipped
      {{-40, -40}, "Back"},       // a group that does not block raycasts lets the point through
      {{90, 0}, ""},              // only the Ghost is here
      {{0, -110}, "Masked"},      // inside the mask's window
      {{0, -160}, ""},            // the masked image reaches here, the window does not
      {{0, 150}, "Upper"},        // a higher sorting order wins over this canvas
      {{30, 150}, "UnderUpper"},  // this canvas wins over a lower sorting order
      {{50, 150}, "Lower"},
  };
  for (const Case& c : cases) EXPECT_EQ(HitAt(c.point), c.expected) << "at " << c.point.x << ", " << c.point.y;
}

TEST_F(HitTesting, ChangesApplyFromTheNextQuery) {
  World().FindByName("Front")->SetActive(false);
  EXPECT_EQ(HitAt({0, 0}), "Back");
  World().FindByName("Back")->GetComponent<engine::UiImage>()->bRaycastTarget = false;
  EXPECT_EQ(HitAt({0, 0}), "");
  EXPECT_EQ(HitAt({35, 35}), "BackChild") << "a parent that is no target still passes points to its children";
}

using CameraCanvas = ui_testing::UiFixture;

TEST_F(CameraCanvas, IsDrawnAndHitThroughItsCameraBelowOverlays) {
  auto& cameraNode = World().CreateNode("UiCamera");
  cameraNode.SetLocalPosition({3, -2, -10});  // off the origin: the canvas follows the camera
  auto& camera = cameraNode.AddComponent<engine::Camera>();
  camera.orthographicSize = 5;  // 40 pixels a unit on the 400-pixel-high screen
  camera.backgroundColor = engine::Color::Black();
  auto& worldCanvas = World().CreateNode("WorldCanvas").AddComponent<engine::Canvas>();
  worldCanvas.renderMode = engine::CanvasRenderMode::ScreenSpaceCamera;
  worldCanvas.camera = &camera;
  AddImage("InCamera", {50, 100}, {20, 20}, &worldCanvas.GetNode(), engine::Color(0, 1, 0, 1));
  AddImage("OverlayAbove", {50, -100}, {20, 20});
  AddImage("CameraBelow", {50, -100}, {20, 20}, &worldCanvas.GetNode());
  Frames(1);

  EXPECT_EQ(Events().RaycastAt({150, 300})->GetNode().Name(), "InCamera");
  EXPECT_EQ(Events().RaycastAt({150, 100})->GetNode().Name(), "OverlayAbove");
  Vec2 world = camera.ScreenToWorldPoint({150, 300});
  EXPECT_NEAR(world.x, 3 + 50 / 40.0f, 1e-4);
  const engine::Image& screen = Render();
  EXPECT_EQ(screen.GetPixel(150, 300), (engine::Color32{0, 255, 0, 255}));
  EXPECT_EQ(screen.GetPixel(150, 315), (engine::Color32{0, 0, 0, 255}));
}

}  // namespace
