#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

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
  std::shared_ptr<const AudioClip> Load(const std::string& path, int outputRate) { return Load(path, outputRate, false); }
  // Music: kept encoded and decoded as it plays (see AudioClip::Stream).
  std::shared_ptr<const AudioClip> LoadStreamed(const std::string& path, int outputRate) {
    return Load(path, outputRate, true);
  }
  size_t Size() const { return clips.size(); }

 private:
  std::shared_ptr<const AudioClip> Load(const std::string& path, int outputRate, bool bStreamed);

  const Resources& resources;
  std::map<std::pair<std::string, bool>, std::shared_ptr<const AudioClip>> clips;  // by path and streaming
};

}  // namespace engine
