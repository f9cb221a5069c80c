/*
 * Keeps a player's state on the world's unscaled clock and submits a command for each change the
 * device has to follow. Play begins at once, while PlayDelayed leaves it to OnUpdate to begin when
 * the delay is over. The position of a playing clip is not stored but derived from startedAt, so
 * resuming and leaving a loop work by moving startedAt.
 */
#include "engine/audio/audio_player.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"

namespace engine {

namespace {
// Frame times are sums of float steps; this keeps a 1 s delay at 60 fps on frame 60, not 61.
constexpr double kTimeSlack = 1e-4;
}  // namespace

double AudioPlayer::Now() const { return GetWorld().GetClock().unscaledTime; }

uint64_t AudioPlayer::Voice() {
  // Zero means no id yet, as NewVoiceId counts from 1. The id is then kept, so a restart replaces
  // this player's voice instead of adding another.
  if (voice == 0) voice = GetWorld().GetServices().audio.NewVoiceId();
  return voice;
}

// A player that is waiting, or was paused while waiting, has sent no Start for that run, so the
// device has no voice to change.
bool AudioPlayer::Sounding() const { return state == State::Playing || (state == State::Paused && bStartedBeforePause); }

void AudioPlayer::Send(AudioCommandKind kind) {
  GetWorld().GetServices().audio.Submit(
      AudioCommand{kind, Voice(), clip, volume, bMute, bLoop, GetWorld().GetClock().frameCount});
}

bool AudioPlayer::CanStart() const {
  if (!clip) {
    Log::Warning("audio player on ", GetNode().Name(), " has no clip to play");
    return false;
  }
  // A disabled player gets no updates, so it could never end or start after a delay.
  if (!IsActiveAndEnabled()) {
    Log::Warning("audio player on ", GetNode().Name(), " is inactive and cannot play");
    return false;
  }
  return true;
}

void AudioPlayer::SetClip(std::shared_ptr<const AudioClip> value) {
  if (value == clip) return;
  // Runs before the swap so that the Stop command still carries the old clip.
  Stop();
  clip = std::move(value);
}

// A 10 s clip begun at 100 and taken out of its loop at 123 is 3 s into a lap, so startedAt
// becomes 120 and the clip ends at 130. A paused player needs no such step, because heldSeconds
// was already reduced to one lap.
void AudioPlayer::SetLoop(bool value) {
  if (value == bLoop) return;
  // Leaving a loop keeps the place within the current lap rather than ending at once.
  if (!value && state == State::Playing && clip && clip->Duration() > 0)
    startedAt = Now() - std::fmod(Now() - startedAt, clip->Duration());
  bLoop = value;
  if (Sounding()) Send(AudioCommandKind::Loop);
}

void AudioPlayer::SetVolume(float value) {
  value = std::clamp(value, 0.0f, 1.0f);
  if (value == volume) return;
  volume = value;
  if (Sounding()) Send(AudioCommandKind::Volume);
}

void AudioPlayer::SetMute(bool value) {
  if (value == bMute) return;
  bMute = value;
  if (Sounding()) Send(AudioCommandKind::Mute);
}

void AudioPlayer::Play() {
  if (CanStart()) Begin();
}

void AudioPlayer::Begin() {
  state = State::Playing;
  // Counts from the current frame and not from startAt, so a late frame does not skip the clip's
  // opening.
  startedAt = Now();
  Send(AudioCommandKind::Start);
}

void AudioPlayer::PlayDelayed(float seconds) {
  if (seconds <= 0) {
    Play();
    return;
  }
  if (!CanStart()) return;
  // Begin sends its Start only after the delay, so a voice still sounding is stopped here, before
  // the state changes and Sounding turns false.
  if (Sounding()) Send(AudioCommandKind::Stop);
  state = State::Waiting;
  startAt = Now() + seconds;
}

void AudioPlayer::Stop() {
  // Has to come before the state is reset, since Sounding reads it.
  if (Sounding()) Send(AudioCommandKind::Stop);
  state = State::Stopped;
  bStartedBeforePause = false;
}

void AudioPlayer::Pause() {
  if (state == State::Playing) {
    // Read while the state is still Playing; once it is Paused, PlaybackSeconds returns
    // heldSeconds itself.
    heldSeconds = PlaybackSeconds();
    bStartedBeforePause = true;
    state = State::Paused;
    Send(AudioCommandKind::Pause);
  } else if (state == State::Waiting) {
    // The delay may have run out already without OnUpdate having seen it, hence the floor of zero.
    heldSeconds = std::max(0.0, startAt - Now());
    bStartedBeforePause = false;
    state = State::Paused;
  }
}

void AudioPlayer::Unpause() {
  if (state != State::Paused) return;
  if (bStartedBeforePause) {
    state = State::Playing;
    // Held at 4 s and resumed at 50, the clip gets startedAt 46, so the paused time does not
    // count.
    startedAt = Now() - heldSeconds;
    Send(AudioCommandKind::Resume);
  } else {
    state = State::Waiting;
    startAt = Now() + heldSeconds;
  }
}

double AudioPlayer::PlaybackSeconds() const {
  if (state == State::Paused) return bStartedBeforePause ? heldSeconds : 0;
  if (state != State::Playing || !clip) return 0;
  double elapsed = Now() - startedAt;
  double duration = clip->Duration();
  if (duration <= 0) return 0;
  return bLoop ? std::fmod(elapsed, duration) : std::min(elapsed, duration);
}

void AudioPlayer::OnUpdate() {
  if (state == State::Waiting && Now() >= startAt - kTimeSlack) Begin();
  if (state == State::Playing && !bLoop && clip && Now() - startedAt >= clip->Duration() - kTimeSlack) {
    state = State::Stopped;
    Send(AudioCommandKind::End);
  }
}

}  // namespace engine
