/*
 * Runs one world frame by frame, making it the current world at each step and keeping it so while
 * it is torn down.
 */
#include "engine/core/application.h"

namespace engine {

Application::Application(Platform& p, std::string dataPath, std::string assetsRoot)
    : platform(p), services(p.GetDevice(), std::move(dataPath), std::move(assetsRoot)),
      world(std::make_unique<World>(services)) {
  services.audio.SetSink(p.GetAudioSink());
  World::SetCurrent(world.get());
}

Application::~Application() {
  // The world goes while it is still the current one; clearing that first would leave its teardown
  // code without it.
  world.reset();
  World::SetCurrent(nullptr);
}

bool Application::Step() {
  World::SetCurrent(world.get());
  if (!platform.PumpEvents(services.input)) return false;
  services.input.BeginFrame();
  world->Frame(platform.NextFrameDelta(), platform.Now());
  platform.Present(*world);
  return !services.device.QuitRequested();
}

void Application::Run(long maxFrames) {
  for (long frame = 0; maxFrames < 0 || frame < maxFrames; ++frame)
    if (!Step()) break;
}

}  // namespace engine
