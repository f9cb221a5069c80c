/*
 * Fires the `Init` trigger on the node's animator at each enable, if it has one.
 */
#include "game/ui/animator_initializer.h"

#include "engine/core/node.h"
#include "engine/render/animator.h"

namespace pixeltale {

void AnimatorInitializer::OnEnable() {
  if (auto* animator = GetNode().GetComponent<engine::Animator>()) animator->SetTrigger("Init");
}

}  // namespace pixeltale
