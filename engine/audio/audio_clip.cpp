#include "engine/audio/audio_clip.h"

#include "engine/audio/vorbis_decoder.h"
#include "engine/audio/wav_decoder.h"
#include "engine/core/log.h"

namespace engine {

std::shared_ptr<const AudioClip> AudioClip::Decode(std::string name, const std::string& bytes, int outputRate) {
  std::string error;
  std::optional<Pcm> pcm;
  if (LooksLikeWav(bytes))
    pcm = DecodeWav(bytes, error);
  else if (LooksLikeOgg(bytes))
    pcm = DecodeVorbis(bytes, error);
  else
    error = "neither WAV nor Ogg";
  if (!pcm) {
    Log::Warning("audio clip ", name, ": ", error);
    return nullptr;
  }
  return std::make_shared<const AudioClip>(std::move(name), ResampleLinear(*pcm, outputRate));
}

}  // namespace engine
