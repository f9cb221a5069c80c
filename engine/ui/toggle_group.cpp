/*
 * Holds handles to the enabled toggles of a group and switches them off on behalf of the one
 * turned on. Toggles add and remove themselves; OnStart then settles the starting state silently.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/ui/toggle.h"

namespace engine {

void ToggleGroup::Add(Toggle& toggle) {
  if (std::find(toggles.begin(), toggles.end(), &toggle) == toggles.end()) toggles.emplace_back(&toggle);
}

void ToggleGroup::Remove(Toggle& toggle) {
  // Also drops handles whose toggle is gone.
  std::erase_if(toggles, [&toggle](const Handle<Toggle>& h) { return !h || h.Get() == &toggle; });
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (const auto& handle : toggles)
    if (Toggle* t = handle.Get(); t && t->IsOn()) on.push_back(t);
  return on;
}

void ToggleGroup::SwitchOthersOff(const Toggle* kept, bool bNotify) {
  // Copied: a listener may move toggles in or out of the group.
  auto members = toggles;
  for (auto& handle : members) {
    Toggle* t = handle.Get();
    if (!t || t == kept || !t->bIsOn) continue;
    // Written directly because Set would refuse to turn off the last one on, which
    // SetAllTogglesOff needs.
    t->bIsOn = false;
    t->ShowGraphic(false);
    if (bNotify) t->onValueChanged.Invoke(false);
  }
}

void ToggleGroup::SetAllTogglesOff(bool bNotify) { SwitchOthersOff(nullptr, bNotify); }

void ToggleGroup::OnStart() {
  auto on = ActiveToggles();
  // With several on, the earliest added stays.
  if (on.size() > 1) SwitchOthersOff(on.front(), false);
  if (on.empty() && !bAllowSwitchOff)
    for (auto& handle : toggles)
      if (Toggle* t = handle.Get()) {
        // Silent, so no value listener can change the list during this loop.
        t->SetIsOnWithoutNotify(true);
        break;
      }
}

}  // namespace engine
