#pragma once

#include <optional>
#include <string>

#include "engine/audio/pcm.h"

namespace engine {

// A whole Ogg Vorbis stream, mono or stereo. On failure returns nothing and says why in `error`.
std::optional<Pcm> DecodeVorbis(const std::string& bytes, std::string& error);

bool LooksLikeOgg(const std::string& bytes);

}  // namespace engine
