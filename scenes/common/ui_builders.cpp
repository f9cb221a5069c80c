/*
 * Builds interface nodes in code, from the camera and canvas down to single buttons. A scene makes
 * the UI camera first, since MakeCanvas points the canvas at it, and then hangs its controls under
 * the returned safe area. The small Add functions each put one component on an existing node,
 * while MakeTextButton combines them into a finished control. One layer number ties the canvas to
 * the camera that draws it.
 */
#include "scenes/common/ui_builders.h"

#include "engine/core/device.h"
#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/label.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "scenes/common/procedural_images.h"

namespace pixeltale::ui {

engine::Camera& MakeUiCamera(engine::World& world) {
  engine::Node& node = world.CreateNode("UI Camera");
  node.SetTag("UI Camera");
  node.SetLocalPosition({0, 0, -10});
  auto& camera = node.AddComponent<engine::Camera>();
  camera.orthographicSize = 5;
  // Depth 1 and no clearing let this camera draw over what a lower-depth camera has already put on
  // the screen; clearing would wipe that picture.
  camera.depth = 1;
  camera.clearFlags = engine::CameraClear::Nothing;
  camera.cullingMask = 1u << kUiLayer;
  return camera;
}

CanvasParts MakeCanvas(engine::World& world, engine::Camera& uiCamera) {
  engine::Node& node = world.CreateNode("Canvas");
  auto& canvas = node.AddComponent<engine::Canvas>();
  canvas.renderMode = engine::CanvasRenderMode::ScreenSpaceCamera;
  canvas.camera = &uiCamera;
  canvas.layer = kUiLayer;
  node.AddComponent<engine::CanvasScaler>().SetReferenceResolution({1080, 1920});
  engine::Node& safe = node.CreateChild("SafeArea");
  safe.AddComponent<engine::UiRect>().Stretch();
  return {&node, &safe};
}

void KeepPortraitLayoutWhole(const CanvasParts& parts) {
  const engine::Device& device = parts.canvas->GetWorld().GetServices().device;
  auto& scaler = *parts.canvas->GetComponent<engine::CanvasScaler>();
  const engine::Vec2 reference = scaler.ReferenceResolution();
  // Compares width / height with the reference ratio by cross-multiplying. A 1536 x 2048 screen
  // gives 2949120 > 2211840 and matches height (1); 1080 x 2400 gives 2073600 < 2592000 and
  // matches width (0), as does an equal ratio.
  scaler.SetMatch(static_cast<float>(device.ScreenWidth()) * reference.y >
                          static_cast<float>(device.ScreenHeight()) * reference.x
                      ? 1
                      : 0);
}

engine::UiRect& AddRect(engine::Node& node, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
  auto& rect = node.AddComponent<engine::UiRect>();
  rect.SetAnchors(anchor, anchor);
  rect.SetSize(size);
  rect.SetAnchoredPosition(position);
  return rect;
}

engine::UiImage& AddImage(engine::Node& node, std::shared_ptr<engine::Image> image, engine::Color color) {
  auto& picture = node.AddComponent<engine::UiImage>();
  picture.sprite = engine::Sprite::FromImage(std::move(image));
  picture.color = color;
  return picture;
}

engine::Label& AddLabel(engine::Node& node, const std::string& text, float fontSize, engine::Color color) {
  auto& label = node.AddComponent<engine::Label>();
  label.text = text;
  label.fontSize = fontSize;
  label.alignment = engine::TextAlignment::MiddleCenter;
  label.color = color;
  // Text takes no touches, so a press on a button's caption reaches the button.
  label.bRaycastTarget = false;
  return label;
}

engine::UiImage& AddPanel(engine::Node& node, engine::Color color) {
  auto& image = AddImage(node, engine::ShapeSprites::RoundedRect(128, 128, 40).sprite.image, color);
  image.type = engine::ImageType::Sliced;
  // The border is a little wider than the corner radius of 40, so each corner lies whole in its
  // slice and the middle 40 of 128 pixels stretch.
  image.border = {44, 44, 44, 44};
  return image;
}

engine::Node& MakeTextButton(engine::Node& parent, const std::string& text, engine::Vec2 anchor,
                             engine::Vec2 position, engine::Vec2 size, std::function<void()> action) {
  engine::Node& node = parent.CreateChild(text);
  AddRect(node, anchor, position, size);
  AddPanel(node, engine::Color::FromHex(0xFF8A5BFF));
  node.AddComponent<engine::Button>().onClick.AddListener(std::move(action));
  engine::Node& caption = node.CreateChild("Text");
  AddRect(caption, {0.5f, 0.5f}, {0, 0}, size);
  AddLabel(caption, text, 44, engine::Color::White());
  return node;
}

}  // namespace pixeltale::ui
