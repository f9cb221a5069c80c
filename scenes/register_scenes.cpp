#include "scenes/register_scenes.h"

#include "engine/core/world.h"

namespace pixeltale {

void RegisterScenes(engine::World& world) {
  // Real builders replace these as the scenes are made.
  world.Scenes().Register(kFirstSceneName, [](engine::World& w) { w.CreateNode(kFirstSceneName); });
}

}  // namespace pixeltale
