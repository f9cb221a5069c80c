/*
 * Sets up a camera, a routing node and the terms popup, and links the last two both ways: the
 * routing gets the popup's node, and the popup's goOn calls the routing's AcceptTermsButton.
 */
#include "scenes/preprocessing_scene.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/menus/terms_of_service_popup.h"
#include "game/state/preprocessing.h"
#include "scenes/common/ui_builders.h"
#include "scenes/menus/terms_content.h"

namespace pixeltale {

void BuildPreprocessingScene(engine::World& world) {
  engine::Node& cameraNode = world.CreateNode("Main Camera");
  cameraNode.SetTag("MainCamera");
  auto& camera = cameraNode.AddComponent<engine::Camera>();
  camera.backgroundColor = engine::Color::FromHex(0xFBEFE3FF);
  camera.cullingMask = ~(1u << ui::kUiLayer);

  auto& routing = world.CreateNode("Preprocessing").AddComponent<Preprocessing>();
  TermsOfServicePopup& terms = BuildTermsOfServicePopup(world);
  routing.termsOfService = &terms.GetNode();
  // The popup can outlive the routing, hence a handle tested at each call.
  terms.goOn = [routing = engine::Handle<Preprocessing>(routing)] {
    if (routing) routing->AcceptTermsButton();
  };
}

}  // namespace pixeltale
