#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {

// What happened to a player. End is a clip running out by itself; devices mix it out on their own.
enum class AudioCommandKind { Start, Stop, Pause, Resume, End, Volume, Mute, Loop };

const char* AudioCommandName(AudioCommandKind kind);

// One change of a player, carrying the player's whole state after the change so a device never
// has to remember anything but its voices.
struct AudioCommand {
  AudioCommandKind kind = AudioCommandKind::Stop;
  uint64_t voice = 0;  // the player's id
  std::shared_ptr<const AudioClip> clip;
  float volume = 1;
  bool bMute = false;
  bool bLoop = false;
  uint64_t frame = 0;  // the game frame it was issued in
};

// The backend's audio device as the engine sees it: commands in, on the main thread.
class AudioSink {
 public:
  virtual ~AudioSink() = default;
  virtual int SampleRate() const = 0;
  virtual void Submit(const AudioCommand& command) = 0;
};

}  // namespace engine
