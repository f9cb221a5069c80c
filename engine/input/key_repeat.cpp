#include "engine/input/key_repeat.h"

#include <cmath>

namespace engine {

namespace {
// Frame steps add up to the delay and the interval only roughly; a repeat due within this is due.
constexpr double kSlackSeconds = 1e-4;
}  // namespace

int KeyRepeat::Presses(const Input& input, float deltaSeconds) {
  if (input.KeyDown(key)) {
    bArmed = input.KeyHeld(key);
    heldFor = 0;
    repeats = 0;
    return 1;
  }
  if (!bArmed || !input.KeyHeld(key)) {
    Reset();
    return 0;
  }
  heldFor += deltaSeconds;
  double past = heldFor - kDelaySeconds + kSlackSeconds;
  int due = past < 0 ? 0 : 1 + static_cast<int>(std::floor(past / kIntervalSeconds));
  int presses = due - repeats;
  repeats = due;
  return presses;
}

void KeyRepeat::Reset() {
  bArmed = false;
  heldFor = 0;
  repeats = 0;
}

}  // namespace engine
