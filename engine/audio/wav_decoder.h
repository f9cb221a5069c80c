#pragma once

#include <optional>
#include <string>

#include "engine/audio/pcm.h"

namespace engine {

// RIFF WAVE with 16-bit PCM samples, mono or stereo, at any rate. On failure returns nothing
// and says why in `error`.
std::optional<Pcm> DecodeWav(const std::string& bytes, std::string& error);

bool LooksLikeWav(const std::string& bytes);

}  // namespace engine
