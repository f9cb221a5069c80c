#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"

namespace engine {

class Resources;

// Clips loaded from the packaged resources, decoded once per path and kept for the whole run:
// the game plays the same few dozen sounds over and over.
class AudioClipCache {
 public:
  explicit AudioClipCache(const Resources& packagedResources) : resources(packagedResources) {}

  // The clip is named after the file without folder and extension ("sounds/sfx/Button.wav" ->
  // "Button"). Null, logged once per path, when the file is missing or cannot be decoded.
  std::shared_ptr<const AudioClip> Load(const std::string& path, int outputRate);
  size_t Size() const { return clips.size(); }

 private:
  const Resources& resources;
  std::map<std::string, std::shared_ptr<const AudioClip>> clips;
};

}  // namespace engine
