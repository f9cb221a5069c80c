#pragma once

#include <functional>

#include "engine/core/behaviour.h"

namespace pixeltale {

// The page after the last rule page: the finished practice picture on the puzzle's own
// success board, whose buttons lead on.
class HowToResultPage : public engine::Behaviour {
 public:
  std::function<void()> showSuccessBoard;

 protected:
  void OnEnable() override {
    if (showSuccessBoard) showSuccessBoard();
  }
};

}  // namespace pixeltale
