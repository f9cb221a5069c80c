/*
 * Stores each submitted command as a plain record and turns the records into text lines on
 * request.
 */
#include "engine/backend/headless/headless_audio.h"

#include "engine/audio/mixer.h"

namespace engine {

std::string Describe(const RecordedAudioEvent& event) {
  // Without a clip the line ends in the space after the command name.
  return std::to_string(event.frame) + " " + AudioCommandName(event.kind) + " " + event.clip;
}

int HeadlessAudio::SampleRate() const { return Mixer::kDefaultSampleRate; }

void HeadlessAudio::Submit(const AudioCommand& command) {
  // The name is kept as a string of its own, so the record doesn't depend on the clip afterwards.
  events.push_back({command.frame, command.kind, command.clip ? command.clip->Name() : std::string(), command.voice,
                    command.volume, command.bMute, command.bLoop});
}

std::vector<std::string> HeadlessAudio::DescribedAudioEvents() const {
  std::vector<std::string> lines;
  lines.reserve(events.size());
  for (const auto& e : events) lines.push_back(Describe(e));
  return lines;
}

}  // namespace engine
