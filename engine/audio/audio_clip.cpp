/*
 * Makes clips in two forms, decoded samples or shared Ogg bytes, which both report their length at
 * the output rate. Decode picks a decoder from the bytes and resamples the result; Stream keeps
 * the bytes and falls back to Decode when it cannot. OpenStream then gives each caller a converter
 * of its own over the same bytes.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/vorbis_decoder.h"
#include "engine/audio/wav_decoder.h"
#include "engine/core/log.h"

namespace engine {

// The pcm member is declared before rate, channels and frameCount, so these read the filled member
// rather than the moved-from parameter. Keep that declaration order.
AudioClip::AudioClip(std::string clipName, Pcm samples)
    : name(std::move(clipName)), pcm(std::move(samples)), rate(pcm.sampleRate), channels(pcm.channels),
      frameCount(pcm.FrameCount()) {}

AudioClip::AudioClip(std::string clipName, std::shared_ptr<const std::string> bytes, const RateConverter& shape)
    : name(std::move(clipName)), encoded(std::move(bytes)), rate(shape.SampleRate()), channels(shape.Channels()),
      frameCount(shape.FrameCount()) {}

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

std::shared_ptr<const AudioClip> AudioClip::Stream(std::string name, std::string bytes, int outputRate) {
  if (!LooksLikeOgg(bytes)) return Decode(std::move(name), bytes, outputRate);
  auto encoded = std::make_shared<const std::string>(std::move(bytes));
  std::string error;
  std::unique_ptr<VorbisStream> stream = VorbisStream::Open(encoded, error);
  // A stream without a readable length can still be decoded whole; a damaged one is logged there.
  if (!stream) return Decode(std::move(name), *encoded, outputRate);
  // Opened only to learn the clip's shape after conversion, then dropped: 96000 frames at 48000 Hz
  // become 88200 at 44100.
  const RateConverter shape(std::move(stream), outputRate);
  // The streaming constructor is private, which make_shared could not call.
  return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), std::move(encoded), shape));
}

std::unique_ptr<RateConverter> AudioClip::OpenStream() const {
  if (!encoded) return nullptr;
  // It opened when the clip was made, so only a lack of memory stops it now.
  std::string error;
  std::unique_ptr<VorbisStream> stream = VorbisStream::Open(encoded, error);
  if (!stream) return nullptr;
  // Uses the stored rate, so the stream yields as many frames as FrameCount promises.
  return std::make_unique<RateConverter>(std::move(stream), rate);
}

}  // namespace engine
