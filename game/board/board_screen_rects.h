#pragma once

#include "engine/core/math.h"

namespace engine {
class Camera;
class UiRect;
class WorldLabel;
}  // namespace engine

namespace pixeltale {

class Ingame;

// Screen rectangles, in pixels with the origin at the bottom-left, of what the puzzle scene
// shows: what the layout keeps apart and what tests and tools check.
engine::Rect WorldToScreenRect(const engine::Camera& camera, engine::Rect world);
engine::Rect BoardScreenRect(const Ingame& ingame);
// The glyphs of one clue label.
engine::Rect ClueScreenRect(const Ingame& ingame, engine::WorldLabel& label);
// An interface rectangle itself.
engine::Rect UiScreenRect(const engine::UiRect& rect);
// An interface element with everything visible below it (a button with its badge).
engine::Rect ControlScreenRect(const engine::UiRect& control);

}  // namespace pixeltale
