/*
 * Builds the backdrop of each story scene in a headless app and checks that its layers reach past
 * the camera's view on five screen shapes. The parameterised test takes a scene name, asks for the
 * camera views at each aspect and compares LayerBounds with the view rectangle. The log sink is
 * shared by the whole process, so whoever sets one also clears it. A separate test covers a scene
 * name the art does not know.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/story/art/parallax_layer.h"
#include "scenes/story/art/story_art.h"
#include "scenes/story/art/story_camera_views.h"
#include "tests/support/headless_app.h"

namespace {

namespace story_art = pixeltale::story_art;

// Phone, tablet, landscape tablet, 16:9 and a 20:9 phone held sideways, as width / height.
constexpr float kAspects[] = {1080.0f / 1920, 1536.0f / 2048, 2048.0f / 1536, 1920.0f / 1080, 2400.0f / 1080};

// The sink captures this fixture, so the destructor body clears it before the members go. Members
// are built ahead of the constructor body, so lines logged while the app starts are not collected.
struct StoryBackdropTest : ::testing::TestWithParam<std::string> {
  StoryBackdropTest() {
    engine::Log::SetSink([this](engine::LogLevel level, const std::string& text) {
      if (level != engine::LogLevel::Message) warnings.push_back(text);
    });
  }
  ~StoryBackdropTest() override { engine::Log::SetSink({}); }
  const engine::Resources& Resources() { return app.World().GetServices().resources; }
  std::vector<std::string> warnings;
  testing_support::HeadlessApp app;
};

// The world rectangle a layer covers, with the sprites it carries as children, while the camera stands at x.
engine::Rect LayerBounds(const engine::Node& layer, float cameraX) {
  auto* renderer = layer.GetComponent<engine::SpriteRenderer>();
  engine::Rect local = renderer->sprite.LocalBounds();
  for (int i = 0; i < layer.ChildCount(); ++i) {
    const engine::Node& child = *layer.Child(i);
    const engine::Rect part = child.GetComponent<engine::SpriteRenderer>()->sprite.LocalBounds();
    // Only the width grows with the children. A layer from -2 to 2 with a child at 3 whose sprite
    // runs from -1 to 1 ends up from -2 to 4.
    const float left = std::min(local.x, child.LocalPosition().x + part.x);
    const float right = std::max(local.XMax(), child.LocalPosition().x + part.XMax());
    local = {left, local.y, right - left, local.height};
  }
  engine::Vec3 scale = layer.LocalScale(), at = layer.LocalPosition();
  // No frame runs after the backdrop is built, so the parallax position is worked out here. With
  // home.x 1, follow 0.5 and the camera at 2, the layer stands at 2.
  if (auto* parallax = layer.GetComponent<story_art::ParallaxLayer>()) at.x = parallax->home.x + parallax->follow * cameraX;
  return {at.x + local.x * scale.x, at.y + local.y * scale.y, local.width * scale.x, local.height * scale.y};
}

TEST_P(StoryBackdropTest, DrawnArtLoadsAndCoversEveryViewOfItsCameraOnPhoneTabletAndLandscape) {
  const std::string scene = GetParam();
  engine::Node& stage = app.World().CreateNode("Stage");
  story_art::Backdrop backdrop = story_art::BuildBackdrop(stage, scene, Resources());
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  ASSERT_NE(backdrop.root, nullptr);
  ASSERT_GE(backdrop.root->ChildCount(), 3) << "a sky, something on it and a ground at least";
  if (scene.rfind("Chapter", 0) == 0 || scene == "CutScene2" || scene == "CutScene3") {
    EXPECT_FLOAT_EQ(backdrop.width, 16.8f);
  }
  EXPECT_FLOAT_EQ(backdrop.height, backdrop.top - backdrop.bottom);
  for (const char* spot : {"Left", "Centre", "Right"}) EXPECT_TRUE(story_art::Spot(scene, spot, Resources())) << spot;

  for (float aspect : kAspects)
    for (story_art::CameraView view : story_art::StoryCameraViews(scene, aspect)) {
      const float halfWidth = story_art::kStoryCameraSize * aspect, halfHeight = story_art::kStoryCameraSize;
      // The sky and every layer that spans the picture must reach past the view on both sides.
      for (int i = 0; i < backdrop.root->ChildCount(); ++i) {
        const engine::Node& layer = *backdrop.root->Child(i);
        SCOPED_TRACE(layer.Name() + " at aspect " + std::to_string(aspect) + ", camera x " + std::to_string(view.x));
        ASSERT_TRUE(layer.GetComponent<engine::SpriteRenderer>()->sprite);
        engine::Rect bounds = LayerBounds(layer, view.x);
        EXPECT_LE(bounds.x, view.x - halfWidth);
        EXPECT_GE(bounds.XMax(), view.x + halfWidth);
        // Child 0 must be the sky: it alone has to fill the view's height too.
        if (i == 0) {
          EXPECT_LE(bounds.y, view.y - halfHeight);
          EXPECT_GE(bounds.YMax(), view.y + halfHeight);
        }
      }
    }
}

// The scene name becomes the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(EveryStoryScene, StoryBackdropTest, ::testing::ValuesIn(story_art::StorySceneNames()),
                         [](const auto& test) { return test.param; });

TEST(StoryBackdropFallbackTest, AnUnknownSceneGetsAPlainNightWithALogLine) {
  testing_support::HeadlessApp app;
  std::vector<std::string> lines;
  engine::Log::SetSink([&](engine::LogLevel, const std::string& text) { lines.push_back(text); });
  engine::Node& stage = app.World().CreateNode("Stage");
  story_art::Backdrop backdrop = story_art::BuildBackdrop(stage, "Chapter9_9", app.World().GetServices().resources);
  // Cleared before the first ASSERT, which could return early and leave the sink holding a
  // reference to the destroyed list.
  engine::Log::SetSink({});
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Chapter9_9"), std::string::npos);
  ASSERT_NE(backdrop.root, nullptr);
  EXPECT_NE(backdrop.root->Find("Sky"), nullptr);
  EXPECT_NE(backdrop.root->Find("Ground"), nullptr);
  EXPECT_FLOAT_EQ(backdrop.width, 16.8f);
}

}  // namespace
