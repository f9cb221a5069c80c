#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {

class Toggle;

// Toggles of which at most one is on. Without `bAllowSwitchOff` one is always on: the first
// member is switched on, silently, before the first frame when none is.
class ToggleGroup : public Behaviour {
 public:
  bool bAllowSwitchOff = false;

  bool AnyTogglesOn() const;
  // The members that are on (at most one, unless set so by code outside the group's rules).
  std::vector<Toggle*> ActiveToggles() const;
  // Switches every member off, even without bAllowSwitchOff.
  void SetAllTogglesOff(bool bNotify = true);

 protected:
  void OnStart() override;

 private:
  friend class Toggle;
  void Add(Toggle& toggle);
  void Remove(Toggle& toggle);
  // Every member but `kept` (none when null) off.
  void SwitchOthersOff(const Toggle* kept, bool bNotify);

  std::vector<Handle<Toggle>> toggles;
};

}  // namespace engine
