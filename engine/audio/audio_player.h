#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_sink.h"
#include "engine/core/behaviour.h"

namespace engine {

// Plays one clip at a time. Its timeline runs on the game's unscaled frame time, so a delayed
// start or the end of a clip falls on the same frame in every run; the device only follows.
// A muted player still plays (and reads as playing), silently.
class AudioPlayer : public Behaviour {
 public:
  // A different clip stops what is playing.
  void SetClip(std::shared_ptr<const AudioClip> value);
  const std::shared_ptr<const AudioClip>& Clip() const { return clip; }
  void SetLoop(bool value);
  bool Loop() const { return bLoop; }
  // Clamped to 0..1.
  void SetVolume(float value);
  float Volume() const { return volume; }
  void SetMute(bool value);
  bool Muted() const { return bMute; }

  // From the start; a playing clip restarts.
  void Play();
  // Starts once `seconds` of frame time have passed; until then it already counts as playing.
  void PlayDelayed(float seconds);
  void Stop();
  // Holds the place (or the remaining delay) until Unpause.
  void Pause();
  void Unpause();

  bool IsPlaying() const { return state == State::Waiting || state == State::Playing; }
  bool IsPaused() const { return state == State::Paused; }
  // Seconds into the clip.
  double PlaybackSeconds() const;

 protected:
  void OnUpdate() override;
  void OnDisable() override { Stop(); }

 private:
  enum class State { Stopped, Waiting, Playing, Paused };

  double Now() const;
  // Heard or holding a place in the device, as opposed to waiting out a delay or stopped.
  bool Sounding() const;
  bool CanStart() const;
  void Begin();
  void Send(AudioCommandKind kind);
  uint64_t Voice();

  std::shared_ptr<const AudioClip> clip;
  bool bLoop = false;
  float volume = 1;
  bool bMute = false;
  State state = State::Stopped;
  bool bStartedBeforePause = false;  // paused while sounding, rather than while waiting
  double startedAt = 0;              // frame time at which position 0 played
  double startAt = 0;                // while waiting: frame time to begin
  double heldSeconds = 0;            // while paused: position, or remaining delay
  uint64_t voice = 0;
};

}  // namespace engine
