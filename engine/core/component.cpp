/*
 * Keeps what the owner asked for apart from what is in effect, and runs the enable and disable
 * hooks only when the latter changes.
 */
#include "engine/core/component.h"

#include "engine/core/node.h"
#include "engine/core/world.h"

namespace engine {

World& Component::GetWorld() const { return node->GetWorld(); }

bool Component::IsActiveAndEnabled() const { return bEffectivelyEnabled; }

bool Component::IsDestroying() const { return bDestroying || node->IsDestroying(); }

void Component::SetEnabled(bool value) {
  if (bEnabled == value) return;
  bEnabled = value;
  SetEffectivelyEnabled(bEnabled && node->ActiveInHierarchy() && !bDestroying);
}

void Component::SetEffectivelyEnabled(bool value) {
  if (bEffectivelyEnabled == value) return;
  // Stored before the hook runs, so a hook that asks or sets the state again sees the new value.
  bEffectivelyEnabled = value;
  if (value)
    OnEnable();
  else
    OnDisable();
}

void Component::Destroy() {
  if (bDestroying) return;
  bDestroying = true;
  GetWorld().QueueDestroy(*this);
}

}  // namespace engine
