#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_sink.h"

namespace engine {

struct RecordedAudioEvent {
  uint64_t frame = 0;
  AudioCommandKind kind = AudioCommandKind::Stop;
  std::string clip;  // the clip's name, empty when the player had none
  uint64_t voice = 0;
  float volume = 1;
  bool bMute = false;
  bool bLoop = false;
};

// "12 start Button": frame, change and clip, the form tests compare against.
std::string Describe(const RecordedAudioEvent& event);

// The headless runner's audio device: it plays nothing and records every change of every player
// with the frame it happened in, so tests can assert on what would have been heard.
class HeadlessAudio : public AudioSink {
 public:
  int SampleRate() const override;
  void Submit(const AudioCommand& command) override;

  const std::vector<RecordedAudioEvent>& RecordedAudioEvents() const { return events; }
  std::vector<std::string> DescribedAudioEvents() const;
  void ClearRecordedAudioEvents() { events.clear(); }

 private:
  std::vector<RecordedAudioEvent> events;
};

}  // namespace engine
