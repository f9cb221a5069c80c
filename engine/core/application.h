#pragma once

#include <memory>
#include <string>

#include "engine/core/platform.h"
#include "engine/core/services.h"
#include "engine/core/world.h"

namespace engine {

// Runs frames of one world on one platform: events, the world's frame, then presenting it.
class Application {
 public:
  Application(Platform& platform, std::string dataPath, std::string assetsRoot);
  ~Application();

  World& GetWorld() { return *world; }
  Services& GetServices() { return services; }
  Platform& GetPlatform() { return platform; }

  // One frame; false once the platform or the game asked to stop.
  bool Step();
  // Until stopped, or for at most maxFrames frames when maxFrames >= 0.
  void Run(long maxFrames = -1);

 private:
  Platform& platform;
  Services services;
  std::unique_ptr<World> world;
};

}  // namespace engine
