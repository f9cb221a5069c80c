#include "engine/audio/audio_clip_cache.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine {

std::shared_ptr<const AudioClip> AudioClipCache::Load(const std::string& path, int outputRate) {
  auto found = clips.find(path);
  // A failed load is remembered as null so a missing file is not read and logged every frame.
  if (found != clips.end() && (!found->second || found->second->SampleRate() == outputRate)) return found->second;
  std::shared_ptr<const AudioClip> clip;
  if (auto bytes = resources.ReadBytes(path))
    clip = AudioClip::Decode(std::filesystem::path(path).stem().string(), *bytes, outputRate);
  else
    Log::Warning("audio clip not found: ", path);
  clips[path] = clip;
  return clip;
}

}  // namespace engine
