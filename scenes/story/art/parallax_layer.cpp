/*
 * Slides a layer sideways with the main camera, holding its height at home.y and leaving its depth
 * alone.
 */
#include "scenes/story/art/parallax_layer.h"

#include "engine/core/node.h"
#include "engine/core/world.h"

namespace pixeltale::story_art {

void ParallaxLayer::OnLateUpdate() {
  engine::Node* camera = GetNode().GetWorld().FindByTag("MainCamera");
  // Without a main camera the layer rests at home.
  float cameraX = camera ? camera->Position().x : 0;
  engine::Vec3 position = GetNode().LocalPosition();
  GetNode().SetLocalPosition({home.x + follow * cameraX, home.y, position.z});
}

}  // namespace pixeltale::story_art
