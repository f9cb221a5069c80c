#pragma once

#include <string>

#include "engine/audio/audio_system.h"
#include "engine/core/device.h"
#include "engine/core/preferences.h"
#include "engine/core/resources.h"
#include "engine/input/input.h"

namespace engine {

// What the platform offers the game besides the scene tree: device, input, settings, content,
// sound and the data folder.
class Services {
 public:
  Services(Device& platformDevice, std::string dataFolder, std::string assetsRoot)
      : device(platformDevice), dataPath(dataFolder),
        preferences(dataFolder.empty() ? "" : dataFolder + "/preferences.json"), resources(std::move(assetsRoot)) {}

  Device& device;
  const std::string dataPath;
  Input input;
  Preferences preferences;
  Resources resources;
  AudioSystem audio{resources};
};

}  // namespace engine
