#pragma once

#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/node.h"
#include "engine/core/object.h"

namespace pixeltale {

// The page after the last rule page: the finished practice picture on the puzzle's own
// success board, whose buttons lead on. The pager's back button goes, as it would otherwise
// peek out from under the board's own buttons.
class HowToResultPage : public engine::Behaviour {
 public:
  std::function<void()> showSuccessBoard;
  engine::Handle<engine::Node> prevButton;

 protected:
  void OnEnable() override {
    if (prevButton) prevButton->SetLocalScale(0);
    if (showSuccessBoard) showSuccessBoard();
  }
};

}  // namespace pixeltale
