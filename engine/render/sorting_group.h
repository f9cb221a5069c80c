#pragma once

#include "engine/core/component.h"

namespace engine {

// Makes its node's subtree sort as one unit: the group takes `sortingOrder` among its siblings
// in the enclosing group, and the drawables inside sort only against each other.
class SortingGroup : public Component {
 public:
  int sortingOrder = 0;
};

}  // namespace engine
