#pragma once

#include "game/story/chapter.h"

namespace pixeltale {

// An episode scene before its story is told: its panel of big pictures and, once its picture is
// complete, the way on to the next scene of the story.
class StandInChapter : public Chapter {
 public:
  void ExitAnim() override;
  void PopupUI() override;

 protected:
  void EntranceAnim() override;
};

}  // namespace pixeltale
