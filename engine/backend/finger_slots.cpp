/*
 * Keeps a list of the fingers now down, each paired with its small id, and searches it from the
 * front on each request.
 */
#include "engine/backend/finger_slots.h"

#include <algorithm>

namespace engine {

int FingerSlots::Press(DeviceFinger finger) {
  if (auto id = Find(finger)) return *id;
  // Counts up from 0 past the ids in use: with 0 and 2 held, a new finger gets 1.
  int id = 0;
  while (std::any_of(held.begin(), held.end(), [&](const Held& h) { return h.id == id; })) ++id;
  held.push_back({finger, id});
  return id;
}

std::optional<int> FingerSlots::Find(DeviceFinger finger) const {
  for (const auto& h : held)
    if (h.finger == finger) return h.id;
  return std::nullopt;
}

std::optional<int> FingerSlots::Lift(DeviceFinger finger) {
  for (auto it = held.begin(); it != held.end(); ++it)
    if (it->finger == finger) {
      // Copied out first, because erase invalidates the iterator.
      int id = it->id;
      held.erase(it);
      return id;
    }
  return std::nullopt;
}

std::vector<int> FingerSlots::LiftAll() {
  std::vector<int> ids;
  for (const auto& h : held) ids.push_back(h.id);
  held.clear();
  return ids;
}

}  // namespace engine
