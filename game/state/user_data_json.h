#pragma once

#include <string>

#include "game/state/user_data.h"

namespace pixeltale {

// The record as one JSON object without white space, members in the file's fixed order.
std::string WriteUserDataJson(const UserData& data);

// Copies the text's values into `into`, member by member in the file's order, and stops at the
// first thing it cannot use (bad JSON, a missing or mistyped member, a picture `into` does not
// have, a short array): what was copied before stays. Returns false, with a log line naming
// `source`, when it stopped early.
bool ReadUserDataJson(const std::string& text, UserData& into, const std::string& source);

}  // namespace pixeltale
