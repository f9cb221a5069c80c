#include "engine/audio/audio_clip_cache.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine {

std::shared_ptr<const AudioClip> AudioClipCache::Load(const std::string& path, int outputRate, bool bStreamed) {
  auto found = clips.find({path, bStreamed});
  // A failed load is remembered as null so a missing file is not read and logged every frame.
  if (found != clips.end() && (!found->second || found->second->SampleRate() == outputRate)) return found->second;
  std::shared_ptr<const AudioClip> clip;
  if (auto bytes = resources.ReadBytes(path)) {
    std::string name = std::filesystem::path(path).stem().string();
    clip = bStreamed ? AudioClip::Stream(std::move(name), std::move(*bytes), outputRate)
                     : AudioClip::Decode(std::move(name), *bytes, outputRate);
  } else {
    Log::Warning("audio clip not found: ", path);
  }
  clips[{path, bStreamed}] = clip;
  return clip;
}

}  // namespace engine
