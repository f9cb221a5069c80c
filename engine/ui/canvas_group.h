#pragma once

#include "engine/core/component.h"

namespace engine {

class Node;

// What the canvas groups above an element allow it.
struct GroupState {
  float alpha = 1;
  bool bInteractable = true;
  bool bBlocksRaycasts = true;
};

// Settings shared by a whole subtree of the interface: its alpha multiplies down the tree,
// and it can make every control below it non-interactable or invisible to pointers. A group
// that ignores its parents starts the chain afresh.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool bInteractable = true;
  bool bBlocksRaycasts = true;
  bool bIgnoreParentGroups = false;

  // The state below this group, given the state above it.
  GroupState Apply(const GroupState& above) const;
  // The combined state of the enabled groups on `node` and its ancestors.
  static GroupState StateAt(const Node& node);
};

}  // namespace engine
