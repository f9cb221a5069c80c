#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace engine {
class Button;
class Node;
class UiImage;
class World;
}  // namespace engine

namespace pixeltale {

// What the success and the failure board have in common.
namespace result_board {

inline constexpr float kButtonRestY = 160;
inline constexpr float kButtonSlideSeconds = 0.5f;

// The badge of the size category ("10", "15", "20" -> sprite 0, 1, 2) at its native size; any
// other category leaves the badge as it is.
void ShowSizeBadge(engine::UiImage* badge, const std::vector<engine::Sprite>& sprites, const std::string& category);

// Where the buttons come to rest: 160 plus the bottom reserve of the screen in the canvas units
// of the board's rectangle (160 alone for a board without one).
float ButtonRestY(const engine::Node& board);

// Slides each button to anchored y `restY`; `onLastArrived` runs when the last one is there.
void SlideButtonsIn(engine::World& world, const std::vector<engine::Handle<engine::Button>>& buttons, float restY,
                    std::function<void()> onLastArrived);

// Back to the scene the puzzle was opened from, which learns that it comes from this scene.
void LeaveToPreviousScene(engine::World& world);

}  // namespace result_board

}  // namespace pixeltale
