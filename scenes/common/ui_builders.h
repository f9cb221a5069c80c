#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace engine {
class Camera;
class Label;
class Node;
class UiImage;
class UiRect;
class World;
}  // namespace engine

namespace pixeltale::ui {

inline constexpr int kUiLayer = 5;

// A camera-drawn canvas scaled for a 1080 x 1920 reference, with a full-screen safe-area root.
struct CanvasParts {
  engine::Node* canvas;
  engine::Node* safeArea;
};
CanvasParts MakeCanvas(engine::World& world, engine::Camera& uiCamera);
// On screens wider than the reference the canvas matches its height instead of its width, so a
// phone-shaped layout stays whole in the middle of a squat screen, its controls in proportion.
void KeepPortraitLayoutWhole(const CanvasParts& parts);
engine::Camera& MakeUiCamera(engine::World& world);

engine::UiRect& AddRect(engine::Node& node, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);
engine::UiImage& AddImage(engine::Node& node, std::shared_ptr<engine::Image> image, engine::Color color);
engine::Label& AddLabel(engine::Node& node, const std::string& text, float fontSize, engine::Color color);
// A rounded panel of any size (nine-sliced, so its corners keep their shape).
engine::UiImage& AddPanel(engine::Node& node, engine::Color color);
// A rounded button in the accent colour with a white text, calling `action` when clicked.
engine::Node& MakeTextButton(engine::Node& parent, const std::string& text, engine::Vec2 anchor,
                             engine::Vec2 position, engine::Vec2 size, std::function<void()> action);

}  // namespace pixeltale::ui
