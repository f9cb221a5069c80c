#pragma once

#include "engine/input/input.h"

namespace engine {

// A held key as a run of presses, the way a text box takes it: one when the key goes down,
// then, while it stays down, one after kDelaySeconds and one every kIntervalSeconds after that.
// Counted in frame time, so a key repeats alike on every backend (the backends leave out the
// platform's own repeats) and a headless run repeats the same way every time.
class KeyRepeat {
 public:
  static constexpr float kDelaySeconds = 0.5f;
  static constexpr float kIntervalSeconds = 1.0f / 30;

  explicit KeyRepeat(Key repeated) : key(repeated) {}

  // The presses this frame brings, `deltaSeconds` after the last call; call it every frame the
  // key is wanted. A key already down at the first call belongs to something else and gives none.
  int Presses(const Input& input, float deltaSeconds);
  // Forgets the key, as when the one taking it stops listening.
  void Reset();

 private:
  Key key;
  bool bArmed = false;
  double heldFor = 0;
  int repeats = 0;
};

}  // namespace engine
