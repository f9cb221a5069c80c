#include "scenes/preprocessing_scene.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/label.h"
#include "game/state/preprocessing.h"
#include "scenes/common/procedural_images.h"
#include "scenes/common/ui_builders.h"

namespace pixeltale {

void BuildPreprocessingScene(engine::World& world) {
  engine::Node& cameraNode = world.CreateNode("Main Camera");
  cameraNode.SetTag("MainCamera");
  auto& camera = cameraNode.AddComponent<engine::Camera>();
  camera.backgroundColor = engine::Color::FromHex(0xFBEFE3FF);
  camera.cullingMask = ~(1u << ui::kUiLayer);
  ui::CanvasParts parts = ui::MakeCanvas(world, ui::MakeUiCamera(world));

  // The terms panel's wording and links come with the terms screen; until then it only accepts.
  engine::Node& terms = parts.safeArea->CreateChild("TermsOfService");
  ui::AddRect(terms, {0.5f, 0.5f}, {0, 0}, {900, 700});
  ui::AddPanel(terms, engine::Color::White());
  engine::Node& heading = terms.CreateChild("Heading");
  ui::AddRect(heading, {0.5f, 1}, {0, -140}, {800, 120});
  ui::AddLabel(heading, "Terms of Service", 56, engine::Color::FromHex(0x2E3552FF));
  engine::Node& body = terms.CreateChild("Body");
  ui::AddRect(body, {0.5f, 0.5f}, {0, 40}, {760, 200});
  auto& text = ui::AddLabel(body, "Please read and accept the terms of service and the privacy policy to start playing.",
                            38, engine::Color::FromHex(0x5A6382FF));
  text.bWordWrap = true;
  terms.SetActive(false);

  auto& routing = world.CreateNode("Preprocessing").AddComponent<Preprocessing>();
  routing.termsOfService = &terms;
  ui::MakeTextButton(terms, "Accept", {0.5f, 0}, {0, 150}, {420, 140},
                     [&routing] { routing.AcceptTermsButton(); });
}

}  // namespace pixeltale
