#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "game/state/user_data.h"

namespace fuzz_support {

// The harness's input as text.
inline std::string Text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

// Parsers log every fault they meet; at thousands of inputs a second that would drown the
// fuzzer's own report and slow it down.
void SilenceLog();

// A fresh, empty folder for this process, in memory where the system offers it.
const std::string& ScratchFolder();

// Removes everything the last input left in the scratch folder.
void ClearScratchFolder();

// A small catalogue's fresh progress: two single-tile normal pictures and a two-tile one, the
// first story picture and a 2 x 2 one.
const pixeltale::UserData& SmallDefaultRecord();

}  // namespace fuzz_support
