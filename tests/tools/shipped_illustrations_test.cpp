// Checks the illustrations the game ships: one per story picture, drawn from the same composition
// as its puzzle, and every loop of every layer keeping inside the picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/file_io.h"
#include "game/story/illustration_description.h"
#include "game/story/illustration_motion.h"

namespace {

using nlohmann::json;
using pixeltale::IllustrationDescription;

const std::string Source = PIXELTALE_SOURCE_DIR;

std::vector<int> StoryPictureKeys() {
  std::vector<int> keys;
  for (auto [first, count] : {std::pair{10001, 14}, {20001, 11}, {30001, 8}})
    for (int i = 0; i < count; ++i) keys.push_back(first + i);
  return keys;
}

IllustrationDescription Shipped(int key) {
  auto text = engine::ReadWholeFile(Source + "/assets/" + pixeltale::IllustrationPath(key));
  if (!text) ADD_FAILURE() << "no illustration for " << key;
  std::string error;
  auto description = text ? pixeltale::ParseIllustration(*text, error) : std::nullopt;
  EXPECT_TRUE(error.empty()) << key << ": " << error;
  return description.value_or(IllustrationDescription{});
}

TEST(ShippedIllustrationsTest, EveryStoryPictureHasOneMadeFromItsComposition) {
  for (int key : StoryPictureKeys()) {
    SCOPED_TRACE(key);
    const IllustrationDescription description = Shipped(key);
    auto source = engine::ReadWholeFile(Source + "/tools/content/big/" + std::to_string(key) + ".json");
    ASSERT_TRUE(source);
    const json composition = json::parse(*source);
    EXPECT_EQ(description.key, key);
    EXPECT_EQ(description.cells, composition["tile"].get<int>() * 5);
    for (const auto& layer : description.layers)
      EXPECT_TRUE(std::filesystem::is_regular_file(Source + "/assets/" + layer.image)) << layer.image;

    // The composition's layers in order: each pattern as pixel art over the whole picture
    // (with its stars after it), each emoji at full size where the puzzle draws it.
    size_t at = 0;
    for (const json& layer : composition["layers"]) {
      ASSERT_LT(at, description.layers.size());
      if (layer.contains("pattern")) {
        EXPECT_TRUE(description.layers[at].bPixelArt);
        EXPECT_EQ(description.layers[at].rect.width, 1);
        ++at;
        while (at < description.layers.size() && description.layers[at].bPixelArt &&
               description.layers[at].motion.kind == pixeltale::MotionKind::Blink)
          ++at;
        continue;
      }
      const auto& drawn = description.layers[at++];
      EXPECT_EQ(drawn.image, "illustrations/emoji/" + layer["emoji"].get<std::string>() + ".png");
      EXPECT_EQ(drawn.bFlip, layer.value("flip", false));
      // The puzzle may have moved its emoji by two cells to make every tile solvable.
      const float slack = 3.5f / description.cells;
      EXPECT_NEAR(drawn.rect.Center().x, layer["x"].get<float>(), slack) << drawn.image;
      EXPECT_NEAR(drawn.rect.Center().y, layer["y"].get<float>(), slack) << drawn.image;
      EXPECT_LE(std::max(drawn.rect.width, drawn.rect.height), layer["size"].get<float>() + slack) << drawn.image;
    }
    EXPECT_EQ(at, description.layers.size());
  }
}

// How far a layer reaches past the picture's edges (shares of its side, 0 inside), posed: moved,
// swollen about its centre and turned about its pivot.
float Overhang(const pixeltale::IllustrationLayer& layer, const pixeltale::LayerPose& pose) {
  const engine::Rect& r = layer.rect;
  const bool bFoot = pixeltale::TurnsAboutFoot(layer.motion.kind);
  // Picture coordinates with y up, the pivot at the origin.
  const engine::Vec2 pivot{r.x + r.width / 2 + pose.offset.x, 1 - (bFoot ? r.y + r.height : r.y + r.height / 2) + pose.offset.y};
  const float radians = pose.rotation * 3.14159265f / 180;
  float worst = 0;
  for (float u : {-0.5f, 0.5f})
    for (float v : {0.0f, 1.0f}) {
      const float dx = u * r.width * pose.scale, dy = (bFoot ? v : v - 0.5f) * r.height * pose.scale;
      const float x = pivot.x + dx * std::cos(radians) - dy * std::sin(radians);
      const float y = pivot.y + dx * std::sin(radians) + dy * std::cos(radians);
      worst = std::max({worst, -x, x - 1, -y, y - 1});
    }
  return worst;
}

TEST(ShippedIllustrationsTest, EveryLoopKeepsInsideThePicture) {
  for (int key : StoryPictureKeys()) {
    for (const auto& layer : Shipped(key).layers) {
      SCOPED_TRACE(std::to_string(key) + " " + layer.image);
      EXPECT_GT(layer.motion.period, 0);
      // A layer inside at rest stays inside; one that the edge already cuts at rest (a tree at the
      // side) may sway a tenth of its size further out, the frame cutting it a little more.
      const float rest = Overhang(layer, pixeltale::LayerPose{});
      const float allowed = rest + (rest > 0 ? 0.1f * std::max(layer.rect.width, layer.rect.height) : 0.012f);
      bool bMoves = false;
      for (float t = 0; t < 2 * layer.motion.period; t += layer.motion.period / 40) {
        const pixeltale::LayerPose pose = pixeltale::PoseAt(layer.motion, t);
        EXPECT_LE(Overhang(layer, pose), allowed) << "at " << t << " s";
        EXPECT_GE(pose.alpha, 0);
        EXPECT_LE(pose.alpha, 1);
        const pixeltale::LayerPose start = pixeltale::PoseAt(layer.motion, 0);
        bMoves |= pose.offset.x != start.offset.x || pose.offset.y != start.offset.y || pose.rotation != start.rotation ||
                  pose.scale != start.scale || pose.alpha != start.alpha;
      }
      EXPECT_EQ(bMoves, layer.motion.kind != pixeltale::MotionKind::Still && layer.motion.amount != 0);
    }
  }
}

}  // namespace
