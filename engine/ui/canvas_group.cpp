#include "engine/ui/canvas_group.h"

#include <vector>

#include "engine/core/node.h"

namespace engine {

GroupState CanvasGroup::Apply(const GroupState& above) const {
  if (bIgnoreParentGroups) return {alpha, bInteractable, bBlocksRaycasts};
  return {above.alpha * alpha, above.bInteractable && bInteractable, above.bBlocksRaycasts && bBlocksRaycasts};
}

GroupState CanvasGroup::StateAt(const Node& node) {
  // Collected nearest first, applied from the top down so an ignoring group cuts off the rest.
  std::vector<const CanvasGroup*> chain;
  for (const Node* n = &node; n; n = n->Parent()) {
    const CanvasGroup* group = n->GetComponent<CanvasGroup>();
    if (!group || !group->IsActiveAndEnabled()) continue;
    chain.push_back(group);
    if (group->bIgnoreParentGroups) break;
  }
  GroupState state;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) state = (*it)->Apply(state);
  return state;
}

}  // namespace engine
