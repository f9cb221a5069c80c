#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/headless_app.h"

namespace pixeltale {
struct ImageInfo;
}

namespace testing_support {

// Taps on every filled cell of tile `tile` of a picture, which solves it.
std::string SolveScript(const pixeltale::ImageInfo& info, int tile);

// Runs pixeltale-headless in English on the data folder `dir`/data with `script` (and any
// further `options`), expecting a clean exit; returns its state dump, or null when there is none.
nlohmann::json RunHeadless(const TempDir& dir, const std::string& name, const std::string& script,
                           const std::string& options = "");

// Whether a control with this node name or label can be seen in a state dump.
bool HasControl(const nlohmann::json& dump, const std::string& nameOrLabel);

}  // namespace testing_support
