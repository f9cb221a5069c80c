#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// A touch as a windowing system names it: the touch device and its own finger number, both
// arbitrary. The mouse is a device of its own.
struct DeviceFinger {
  int64_t device = 0;
  int64_t finger = 0;
  constexpr bool operator==(const DeviceFinger&) const = default;
};

// Hands out the small finger ids a game expects (0 for the first finger down, then 1, 2 ...):
// the lowest id not held at touch-down, given back at touch-up, as phones number their touches.
class FingerSlots {
 public:
  // The id for a finger going down; a finger already down keeps its id.
  int Press(DeviceFinger finger);
  std::optional<int> Find(DeviceFinger finger) const;
  // The id the finger had, now free again.
  std::optional<int> Lift(DeviceFinger finger);
  // Every id held, all freed at once (when the window loses its pointer).
  std::vector<int> LiftAll();

 private:
  struct Held {
    DeviceFinger finger;
    int id;
  };
  std::vector<Held> held;
};

}  // namespace engine
