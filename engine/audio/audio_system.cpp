/*
 * Gives the rate clips are loaded at: the sink's, or the mixer's default without one.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/mixer.h"

namespace engine {

int AudioSystem::SampleRate() const { return sink ? sink->SampleRate() : Mixer::kDefaultSampleRate; }

}  // namespace engine
