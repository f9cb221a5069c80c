/*
 * Maps each command kind to a fixed lowercase word.
 */
#include "engine/audio/audio_sink.h"

namespace engine {

// The switch has no default, so a compiler can warn when a new kind lacks a name.
const char* AudioCommandName(AudioCommandKind kind) {
  switch (kind) {
    case AudioCommandKind::Start: return "start";
    case AudioCommandKind::Stop: return "stop";
    case AudioCommandKind::Pause: return "pause";
    case AudioCommandKind::Resume: return "resume";
    case AudioCommandKind::End: return "end";
    case AudioCommandKind::Volume: return "volume";
    case AudioCommandKind::Mute: return "mute";
    case AudioCommandKind::Loop: return "loop";
  }
  // Reached only by a value outside the enumerators.
  return "?";
}

}  // namespace engine
