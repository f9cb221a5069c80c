#pragma once

#include "engine/core/math.h"

namespace engine {
class Node;
}

namespace pixeltale {

class Ingame;
struct BoardPointer;

// Steps of the puzzle scene's touch handling shared by its touch, drag, zoom and pen-cancel
// sources; they act on the controller's public gesture state.

void PlaySelectSound();

// The fill layer's node: the board's position and scale are its own.
engine::Node& BoardNode(const Ingame& ingame);
// The main camera's world point under a screen point.
engine::Vec2 ScreenToBoardWorld(const Ingame& ingame, engine::Vec2 screen);

// Extends a selection being dragged: fixes, keeps or clears the run's axis and redraws it.
void ApplyDirectionRule(Ingame& ingame, bool bSounds);
// Scrolls a zoomed board while a selection is dragged past the edge of the visible window.
void EdgeScroll(Ingame& ingame);

// Two or more fingers.
void PinchProc(Ingame& ingame);
// Desktop mouse wheel: zooms about the pointer between gestures.
void WheelZoom(Ingame& ingame);
// The pad and the magnifier keep the board at home scale: neither wheel nor keys zoom then.
bool IsZoomHeldByControls(const Ingame& ingame);
// The board at scale (uniform, limited to home scale .. maximum zoom) with the world point
// `anchor` kept where `anchorToBoard` x scale says the board lies from it, then re-laid out.
void ZoomBoardAbout(Ingame& ingame, float scale, engine::Vec2 anchor, engine::Vec2 anchorToBoard);
// After the board moved without changing its scale.
void RelayoutAfterPan(Ingame& ingame);
bool IsAtHomeScale(const Ingame& ingame);

void ShowPenCancel(Ingame& ingame);
void HidePenCancel(Ingame& ingame);
// A stylus lifted over the pen-cancel area leaves its selection unmarked.
bool IsPenCancelSelected(const Ingame& ingame);

// A press over an interface element never reaches the board.
bool IsPressOverUi(const Ingame& ingame, const BoardPointer& pointer);
// The single-pointer gestures while the magnifier is on: its glass selects, its handle moves it.
void MagnifierTouch(Ingame& ingame);

}  // namespace pixeltale
