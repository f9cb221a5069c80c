/*
 * Runs UI code in a windowless app, so a test can build nodes under a canvas, touch them and read
 * back the rendered picture. Node creation, input, events and rendering all go through the one
 * world owned by `app`. The touch helpers hand the platform an input callback and then run a
 * frame, so a test can check the effect as soon as they return.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/image.h"
#include "engine/render/software_rasterizer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "tests/support/headless_app.h"

namespace ui_testing {

inline engine::HeadlessConfig Screen(int width, int height) {
  engine::HeadlessConfig config;
  config.width = width;
  config.height = height;
  return config;
}

// A 200 x 400 screen with an overlay canvas at scale 1, so canvas units are screen pixels with
// the origin at the screen's centre.
class UiFixture : public ::testing::Test {
 protected:
  // Members are built in declaration order, so `app` exists before this body asks it for its
  // world. A derived fixture can pass another screen size.
  explicit UiFixture(engine::HeadlessConfig config = Screen(200, 400)) : app(config) {
    canvas = &World().CreateNode("Canvas").AddComponent<engine::Canvas>();
  }

  engine::World& World() { return app.World(); }
  engine::Input& Input() { return World().GetServices().input; }
  engine::EventSystem& Events() { return engine::EventSystem::Of(World()); }
  engine::Node& Root() { return canvas->GetNode(); }

  // A solid image of `size` whose centre sits `offset` from its parent's centre.
  engine::UiImage& AddImage(const std::string& name, engine::Vec2 offset, engine::Vec2 size,
                            engine::Node* parent = nullptr, engine::Color color = engine::Color::White()) {
    auto& node = World().CreateNode(name, parent ? parent : &Root());
    auto& image = node.AddComponent<engine::UiImage>();
    image.color = color;
    // No UiRect is added here: the node must have one as soon as it has the UiImage, since the
    // pointer is dereferenced at once.
    auto& rect = *node.GetComponent<engine::UiRect>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    return image;
  }

  // Screen point of a canvas point (canvas units are pixels, the origin mid-screen).
  engine::Vec2 ScreenPoint(engine::Vec2 canvasPoint) {
    // Reads the current device size on each call, so it follows a resize. On the default screen
    // (10, -20) becomes (110, 180).
    const engine::Device& device = World().GetServices().device;
    return {device.ScreenWidth() / 2.0f + canvasPoint.x, device.ScreenHeight() / 2.0f + canvasPoint.y};
  }

  void Frames(int count) { app.Frames(count); }
  void Touch(int finger, engine::Vec2 screen) {
    // Captured by value, so the callback does not depend on this call's arguments staying alive.
    app.platform.Next([=](engine::Input& in) { in.FingerDown(finger, screen); });
    Frames(1);
  }
  void Move(int finger, engine::Vec2 screen) {
    app.platform.Next([=](engine::Input& in) { in.FingerMove(finger, screen); });
    Frames(1);
  }
  void Lift(int finger, engine::Vec2 screen) {
    app.platform.Next([=](engine::Input& in) { in.FingerUp(finger, screen); });
    Frames(1);
  }
  // Press and release land in separate frames, so one tap advances the app by two.
  void Tap(engine::Vec2 screen) {
    Touch(0, screen);
    Lift(0, screen);
  }

  const engine::Image& Render() {
    engine::RenderWorld(World(), rasterizer);
    return rasterizer.Screen();
  }

  testing_support::HeadlessApp app;
  engine::Canvas* canvas = nullptr;
  engine::SoftwareRasterizer rasterizer;
};

}  // namespace ui_testing
