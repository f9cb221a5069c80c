/*
 * Gives drawing tests a headless 100 x 100 app with a black background, and lets them add
 * plain-coloured sprites, draw a frame and read its pixels back. A test builds nodes through
 * AddSprite, AddCamera or World() and then calls Render(), which draws the world as it stands at
 * that moment, so a change made between two calls shows in the second.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/image.h"
#include "engine/render/software_rasterizer.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/headless_app.h"

namespace engine {
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Color32. The int casts print numbers where an 8-bit channel would come out as a character.
inline void PrintTo(const Color32& c, std::ostream* os) {
  *os << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace engine

namespace render_testing {

constexpr engine::Color32 kRed{255, 0, 0, 255};
constexpr engine::Color32 kGreen{0, 255, 0, 255};
constexpr engine::Color32 kBlue{0, 0, 255, 255};
constexpr engine::Color32 kBlack{0, 0, 0, 255};

inline engine::HeadlessConfig SmallScreen() {
  engine::HeadlessConfig config;
  config.width = 100;
  config.height = 100;
  return config;
}

// A 100 x 100 screen and a camera on which one world unit is one pixel, world (0, 0) being the
// bottom-left corner of the screen.
class RenderFixture : public ::testing::Test {
 protected:
  RenderFixture() : app(SmallScreen()) {
    // The orthographic size is half the view height: 50 around y = 50 spans 0..100, the same as
    // the 100 pixel rows.
    camera = &AddCamera("Camera", {50, 50, -10}, 50);
    camera->backgroundColor = engine::Color::Black();
  }

  engine::World& World() { return app.World(); }

  engine::Camera& AddCamera(const std::string& name, engine::Vec3 position, float orthographicSize) {
    auto& node = World().CreateNode(name);
    node.SetLocalPosition(position);
    auto& cam = node.AddComponent<engine::Camera>();
    cam.orthographicSize = orthographicSize;
    return cam;
  }

  static std::shared_ptr<engine::Image> Solid(int w, int h, engine::Color32 color) {
    return std::make_shared<engine::Image>(w, h, color);
  }

  // A w x h world-unit sprite of one colour centred at (x, y).
  engine::SpriteRenderer& AddSprite(const std::string& name, float x, float y, float w, float h,
                                    engine::Color32 color, int order = 0, engine::Node* parent = nullptr) {
    auto& node = World().CreateNode(name, parent);
    // This is a world position, so (x, y) holds under any parent. The size does not: w = 100 below
    // a parent scaled by 40 covers 4000 units.
    node.SetPosition({x, y, 0});
    auto& renderer = node.AddComponent<engine::SpriteRenderer>();
    // At one pixel per unit the image size is the sprite size. The casts drop fractions, so w =
    // 2.5 gives 2 pixels.
    renderer.sprite = engine::Sprite::FromImage(Solid(static_cast<int>(w), static_cast<int>(h), color), 1);
    renderer.sortingOrder = order;
    return renderer;
  }

  const engine::Image& Render() {
    engine::RenderWorld(World(), rasterizer);
    return rasterizer.Screen();
  }

  testing_support::HeadlessApp app;
  engine::Camera* camera = nullptr;
  engine::SoftwareRasterizer rasterizer;
};

}  // namespace render_testing
