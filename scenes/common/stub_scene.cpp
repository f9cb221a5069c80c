/*
 * Fills a world with a placeholder: a main camera for the background, a second camera and canvas
 * for the interface, then a title and, outside the hub, a button back to it.
 */
#include "scenes/common/stub_scene.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/state/scene_names.h"
#include "scenes/common/ui_builders.h"

namespace pixeltale {

void BuildStubScene(engine::World& world, const std::string& name) {
  engine::Node& cameraNode = world.CreateNode("Main Camera");
  cameraNode.SetTag("MainCamera");
  auto& camera = cameraNode.AddComponent<engine::Camera>();
  camera.backgroundColor = engine::Color::FromHex(0xDCEBF7FF);
  // Leaves the interface layer to the UI camera; otherwise this camera would draw the canvas as
  // well.
  camera.cullingMask = ~(1u << ui::kUiLayer);
  ui::CanvasParts parts = ui::MakeCanvas(world, ui::MakeUiCamera(world));
  engine::Node& title = parts.safeArea->CreateChild("SceneName");
  ui::AddRect(title, {0.5f, 0.5f}, {0, 160}, {1000, 160});
  ui::AddLabel(title, name, 72, engine::Color::FromHex(0x2E3552FF));
  if (name != scenes::kMain)
    ui::MakeTextButton(*parts.safeArea, "Main", {0.5f, 0.5f}, {0, -80}, {420, 140},
                       [&world] { world.LoadScene(scenes::kMain); });
}

}  // namespace pixeltale
