#pragma once

#include <string>
#include <vector>

#include "engine/core/singleton.h"

namespace pixeltale {

enum class E_Part { None = 0, Part1 = 1, Part2 = 2 };

// The game state carried between scenes: which puzzle to open, where the player came from and
// what was just solved.
class GameManager : public engine::Singleton<GameManager> {
 public:
  static constexpr int FirstReviewCount = 20;

  int ImageKey = 0;
  std::string Category;
  int GridIndex = 0;
  std::vector<std::string> ClearKeys;
  std::string DestSceneName;
  std::string PrevSceneName;
  int PrevNormalClearCount = -1;
  bool IsNormalBigClear = true;
  E_Part part = E_Part::None;

  void SetPlayPrefs();

 protected:
  void OnSingletonCreate() override;
};

}  // namespace pixeltale
