#pragma once

#include "game/state/user_data.h"

namespace engine {
class Preferences;
}

namespace pixeltale {

// The record of a reset game: `fresh` (a first start's record) with the endings seen and the
// hints owned carried over from `current`.
UserData ResetUserData(const UserData& current, UserData fresh);

// Resets the player's progress: copies the progress file to its backup beside it, saves the
// reset record (with a cloud copy) and forgets the award counts the hub last showed. Settings,
// first-run flags and the boards of unfinished puzzles stay. Nothing changes when the backup
// cannot be written; returns whether the reset happened.
bool ResetProgress(engine::Preferences& preferences);

inline constexpr const char* kUserDataBackupSuffix = ".bak";

}  // namespace pixeltale
