/*
 * Turns queued commands into voices and sums those voices into a stereo buffer. Each Mix swaps the
 * queue out, applies the commands in the order they came, clears the buffer, adds every voice that
 * is not paused and then drops those that have run out. The 16-bit overload goes through the float
 * one.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Enough for the usual device buffers, so the audio thread does not allocate while mixing.
constexpr size_t kReservedFrames = 4096;
}  // namespace

Mixer::Mixer(int sampleRate) : rate(sampleRate) {
  queued.reserve(64);
  taken.reserve(64);
  scratch.reserve(kReservedFrames * 2);
  streamed.resize(kReservedFrames * 2);
}

void Mixer::Submit(const AudioCommand& command) {
  std::lock_guard lock(queueMutex);
  queued.push_back(command);
}

// The pointer leads into the voices vector, so it is good only until a voice is added or erased.
Mixer::Voice* Mixer::FindVoice(uint64_t id) {
  for (auto& v : voices)
    if (v.id == id) return &v;
  return nullptr;
}

void Mixer::Apply(const AudioCommand& command) {
  Voice* voice = FindVoice(command.voice);
  switch (command.kind) {
    case AudioCommandKind::Start:
      if (!command.clip) return;
    {
      std::unique_ptr<RateConverter> stream = command.clip->IsStreamed() ? command.clip->OpenStream() : nullptr;
      // The stream is opened before a voice is added, so a failure leaves no entry with a null
      // clip for MixVoice to dereference.
      if (command.clip->IsStreamed() && !stream) return;
      if (!voice) voice = &voices.emplace_back();
      *voice = Voice{command.voice, command.clip, 0, command.volume, command.bMute, command.bLoop, false,
                     std::move(stream)};
      return;
    }
    case AudioCommandKind::Stop:
      if (voice) voices.erase(voices.begin() + (voice - voices.data()));
      return;
    case AudioCommandKind::End:
      // The voice runs out by itself here; cutting it now would clip the tail still in flight.
      return;
    default:
      break;
  }
  // The voice may have run out already, and then a late volume or pause command has nothing to act
  // on.
  if (!voice) return;
  // Every command carries the player's whole state, so all three are copied whatever the kind.
  voice->volume = command.volume;
  voice->bMute = command.bMute;
  voice->bLoop = command.bLoop;
  if (command.kind == AudioCommandKind::Pause) voice->bPaused = true;
  if (command.kind == AudioCommandKind::Resume) voice->bPaused = false;
}

// Adds to what is in out. Dividing by 32768 brings samples to -1..1: a sample of 16384 at volume
// 0.5 adds 0.25.
void Mixer::MixVoice(Voice& voice, float* out, int frames) {
  const AudioClip& clip = *voice.clip;
  const int64_t length = clip.FrameCount();
  const int channels = clip.Channels();
  // A muted voice keeps its place, so unmuting resumes where the music would be.
  const float gain = voice.bMute ? 0.0f : voice.volume / 32768.0f;
  // Each pass stops at the clip's end. A looping clip of 1000 frames at position 900, asked for
  // 512, gives 100 frames, wraps and gives 412 more.
  for (int done = 0; done < frames;) {
    if (voice.position >= length) {
      // An empty looping clip would otherwise wrap forever without producing a frame.
      if (!voice.bLoop || length == 0) break;
      voice.position = 0;
      if (voice.stream) voice.stream->Rewind();
    }
    int count = static_cast<int>(std::min<int64_t>(frames - done, length - voice.position));
    const int16_t* samples = streamed.data();
    if (voice.stream) {
      // The decode buffer holds 4096 stereo frames, so a request for 10000 takes passes of 4096,
      // 4096 and 1808.
      count = std::min(count, static_cast<int>(kReservedFrames));
      voice.stream->Read(streamed.data(), count);
    } else {
      samples = clip.Samples() + voice.position * channels;
    }
    for (int i = 0; i < count; ++i) {
      const int16_t* frame = samples + static_cast<ptrdiff_t>(i) * channels;
      const float left = frame[0] * gain;
      const float right = channels > 1 ? frame[1] * gain : left;
      out[2 * (done + i)] += left;
      out[2 * (done + i) + 1] += right;
    }
    voice.position += count;
    done += count;
  }
}

void Mixer::Mix(float* out, int frames) {
  {
    std::lock_guard lock(queueMutex);
    // The vector handed over was cleared by the previous Mix but keeps its capacity, so Submit
    // seldom has to allocate.
    taken.swap(queued);
  }
  for (const auto& command : taken) Apply(command);
  taken.clear();

  std::fill(out, out + static_cast<size_t>(frames) * 2, 0.0f);
  for (auto& voice : voices)
    if (!voice.bPaused) MixVoice(voice, out, frames);
  // A looping voice may sit exactly at its end here; the next MixVoice wraps it.
  std::erase_if(voices, [](const Voice& v) { return !v.bLoop && v.position >= v.clip->FrameCount(); });
}

void Mixer::Mix(int16_t* out, int frames) {
  scratch.resize(static_cast<size_t>(frames) * 2);
  Mix(scratch.data(), frames);
  // Several voices can sum past full scale, so a 1.5 is clamped and written as 32767 instead of
  // overflowing.
  for (size_t i = 0; i < scratch.size(); ++i)
    out[i] = static_cast<int16_t>(std::lround(std::clamp(scratch[i], -1.0f, 1.0f) * 32767.0f));
}

}  // namespace engine
