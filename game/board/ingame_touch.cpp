/*
 * Turns each frame's pointer and key input into selecting, panning and marking cells. OnUpdate
 * checks that the game accepts input, then TouchProc sends the frame down one route: pinch,
 * control pad, magnifier or normal touch. On the normal route a press records where the gesture
 * began, hold frames choose a drag mode and update the selection, and the release marks the cells
 * and resets the gesture. The drag mode and touch positions are kept on Ingame, since a gesture
 * spans many frames and each call sees only one.
 */
#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "game/board/board_pointer.h"
#include "game/board/ingame_gestures.h"
#include "game/puzzle/ingame.h"
#include "game/services/sound_manager.h"
#include "game/state/preference_keys.h"
#include "game/tutorial/option_zoom.h"
#include "game/ui/popup.h"

namespace pixeltale {

namespace {

// Read afresh on each call, so a changed preference takes effect on the next frame with nothing to
// reconnect.
bool IsPrefOn(const Ingame& ingame, const char* key) {
  return ingame.GetWorld().GetServices().preferences.GetInt(key) == 1;
}

// The control pad owns the cursor: a tap only moves it and never marks a cell.
void ControlPadTap(Ingame& ingame) {
  auto& input = ingame.GetWorld().GetServices().input;
  auto& events = engine::EventSystem::Of(ingame.GetWorld());
  engine::Vec2 screen;
  // Only the frame in which the finger lands counts, so holding it does not move the cursor again.
  // While a touch is present the mouse is not consulted.
  if (input.TouchCount() > 0) {
    const engine::Touch& touch = input.GetTouch(0);
    if (events.IsPointerOverElement(touch.fingerId) || touch.phase != engine::TouchPhase::Began) return;
    screen = touch.position;
  } else {
    if (events.IsPointerOverElement(engine::kMousePointerId) || !input.MouseButtonDown(0)) return;
    screen = input.MousePosition();
  }
  IndexPair index = ingame.GetIndexOnBoard({ScreenToBoardWorld(ingame, screen), 0});
  if (!index.IsOnBoard()) return;
  PlaySelectSound();
  // Must come before the new indexes are stored, since it resets the start index to {-1, -1}. It
  // also hides the cursor at its old cell.
  ingame.ReleaseTouchProc();
  ingame.initialTouchIndexOnBoard = index;
  ingame.currentTouchIndexOnBoard = index;
  ingame.SetSelectedAreaTransformOnKeyDown();
}

// A press over the interface stores nothing, so the start index stays as the last release left it,
// off the board, and the hold frames that follow are ignored.
void PressBoard(Ingame& ingame, const BoardPointer& pointer) {
  if (IsPressOverUi(ingame, pointer)) return;
  engine::Vec2 world = ScreenToBoardWorld(ingame, pointer.screenPosition);
  ingame.initialTouchPos = ingame.currentTouchPos = world;
  ingame.initialTouchIndexOnBoard = ingame.currentTouchIndexOnBoard = ingame.GetIndexOnBoard({world, 0});
}

void StartSelection(Ingame& ingame) {
  ingame.dragMode = DragMode::FillTile;
  PlaySelectSound();
  // Marks the first cell as already announced, so the next hold frame on a zoomed board does not
  // repeat the sound for it.
  ingame.prevTouchIndexOnBoard = ingame.currentTouchIndexOnBoard;
  ingame.SetSelectedAreaTransformOnKeyDown();
}

// At home scale the first hold frame selects; the board cannot move.
void HoldAtHomeScale(Ingame& ingame, const BoardPointer& pointer, engine::Vec2 world) {
  ingame.currentTouchIndexOnBoard = ingame.GetIndexOnBoard({world, 0});
  switch (ingame.dragMode) {
    case DragMode::FillTile:
      if (pointer.bStylus) ShowPenCancel(ingame);
      ApplyDirectionRule(ingame, true);
      break;
    case DragMode::None:
      StartSelection(ingame);
      // A quick stroke may be cells away from its press by its first hold frame; its run still
      // starts where the finger came down, rather than being one cell where it has got to.
      if (ingame.currentTouchIndexOnBoard != ingame.initialTouchIndexOnBoard) ApplyDirectionRule(ingame, false);
      break;
    case DragMode::TileMove: break;
  }
}

// On a zoomed board a finger held still selects and a finger that moves early pans.
void HoldZoomed(Ingame& ingame, const BoardPointer& pointer, engine::Vec2 world) {
  ingame.currentTouchPos = world;
  ingame.currentTouchIndexOnBoard = ingame.GetIndexOnBoard({world, 0});
  switch (ingame.dragMode) {
    case DragMode::TileMove:
      // Measured from the start of the pan and not added up frame by frame, so no error builds up.
      // With the board at (1, 0) and a finger gone from (2, 2) to (2.5, 1), the board goes to
      // (1.5, -1).
      BoardNode(ingame).SetPosition({ingame.initialBoardPos + (ingame.currentTouchPos - ingame.initialTouchPos), 0});
      RelayoutAfterPan(ingame);
      break;
    case DragMode::FillTile:
      if (pointer.bStylus) {
        ShowPenCancel(ingame);
        ApplyDirectionRule(ingame, true);
      } else {
        // The sound plays once for each change of cell, not on every frame the finger rests there.
        if (ingame.currentTouchIndexOnBoard != ingame.prevTouchIndexOnBoard) {
          PlaySelectSound();
          ingame.prevTouchIndexOnBoard = ingame.currentTouchIndexOnBoard;
        }
        ApplyDirectionRule(ingame, false);
      }
      EdgeScroll(ingame);
      break;
    case DragMode::None:
      ingame.pressedTime += ingame.GetWorld().GetClock().deltaTime;
      // Time is tested before distance, so a frame that passes both limits selects. Once either
      // mode is chosen it lasts until the gesture is reset; a pan cannot turn into a selection.
      if (ingame.pressedTime >= ingame.pressedThreadHold) {
        HideZoomTutorialAtLastStep(ingame.zoomTuto.Get());
        StartSelection(ingame);
      } else if (engine::Vec2::Distance(ingame.initialTouchPos, ingame.currentTouchPos) > ingame.tileMoveThreadHold) {
        AdvanceZoomTutorial(ingame.zoomTuto.Get(), 1);
        ingame.dragMode = DragMode::TileMove;
        // The touch start still dates from the press, so the first pan frame also makes up the
        // distance moved before the pan was recognised, and the pressed point comes back under the
        // finger.
        ingame.initialBoardPos = BoardNode(ingame).Position().XY();
      }
      break;
  }
}

void HoldBoard(Ingame& ingame, const BoardPointer& pointer) {
  // A gesture that begins outside the board neither selects nor pans.
  if (!ingame.initialTouchIndexOnBoard.IsOnBoard()) return;
  engine::Vec2 world = ScreenToBoardWorld(ingame, pointer.screenPosition);
  if (IsAtHomeScale(ingame))
    HoldAtHomeScale(ingame, pointer, world);
  else
    HoldZoomed(ingame, pointer, world);
}

// The reset comes last because the switch needs the drag mode and the start index. It runs for
// gestures begun off the board too.
void ReleaseBoard(Ingame& ingame, const BoardPointer& pointer) {
  if (ingame.initialTouchIndexOnBoard.IsOnBoard()) {
    switch (ingame.dragMode) {
      case DragMode::FillTile:
        // A stylus lifted while the cancel area is selected fills nothing; a finger or mouse has
        // no such way out here.
        if (!pointer.bStylus) {
          ingame.FillTileOnKeyUp(ingame.bFillCheck);
        } else if (!IsPenCancelSelected(ingame)) {
          ingame.FillTileOnKeyUp(ingame.bFillCheck);
          HidePenCancel(ingame);
        }
        break;
      // Still None when the pointer lifts before a hold frame has chosen a mode, or on a zoomed
      // board before either limit is passed. A small slide into the next cell then marks nothing.
      case DragMode::None:
        // A tap marks one cell.
        if (ingame.currentTouchIndexOnBoard == ingame.initialTouchIndexOnBoard) {
          PlaySelectSound();
          ingame.FillTileOnKeyUp(ingame.bFillCheck);
          if (pointer.bStylus) HidePenCancel(ingame);
        }
        break;
      case DragMode::TileMove: break;
    }
  }
  ingame.ReleaseTouchProc();
}

// At most one phase is handled per frame, and a press goes before a hold or a release.
void NormalTouch(Ingame& ingame) {
  BoardPointer pointer = ReadBoardPointer(ingame.GetWorld().GetServices().input);
  if (pointer.bPress)
    PressBoard(ingame, pointer);
  else if (pointer.bHold)
    HoldBoard(ingame, pointer);
  else if (pointer.bRelease)
    ReleaseBoard(ingame, pointer);
}

}  // namespace

// A finger or mouse press is also tested under the mouse pointer's id, while a stylus is tested
// only under its own.
bool IsPressOverUi(const Ingame& ingame, const BoardPointer& pointer) {
  auto& events = engine::EventSystem::Of(ingame.GetWorld());
  return events.IsPointerOverElement(pointer.uiPointerId) ||
         (!pointer.bStylus && events.IsPointerOverElement(engine::kMousePointerId));
}

void PlaySelectSound() { SoundManager::Instance().PlaySFX("PixelSelect", false, 0); }

// Needs pixelTileRenderer to be set, as there is no null to return through a reference.
engine::Node& BoardNode(const Ingame& ingame) { return ingame.pixelTileRenderer->GetNode(); }

engine::Vec2 ScreenToBoardWorld(const Ingame& ingame, engine::Vec2 screen) {
  return ingame.mainCamera->ScreenToWorldPoint(screen);
}

void Ingame::OnUpdate() {
  // No board input before the board exists, during auto-play and hints, or after the end.
  if (!IsStarted() || !bPlayingGame || bAutoPlay) return;
  if (IsControlPadOn()) UpdateControlPadEvent();
  TouchProc();
  WheelZoom(*this);
  // An open panel or popup covers the board: no key changes it underneath.
  bool bCovered = (options && options->GetNode().ActiveSelf()) || (notEnoughHint && notEnoughHint->GetNode().ActiveSelf()) ||
                  (controlPadOption && controlPadOption->GetNode().ActiveSelf());
  if (!bCovered) {
    UndoKeys();
    KeyboardPlay();
  }
  // Kept outside the bCovered test, because BackKey is what closes those panels.
  if (GetWorld().GetServices().input.KeyDown(engine::Key::Escape)) BackKey();
}

// One press deals with one layer: the hint popup first, then the control pad options, and only
// then the options panel, which it opens or closes.
void Ingame::BackKey() {
  if (notEnoughHint && notEnoughHint->GetNode().ActiveInHierarchy()) {
    SoundManager::Instance().PlaySFX("Button", false, 0);
    notEnoughHint->Close({});
    return;
  }
  if (controlPadOption && controlPadOption->GetNode().ActiveInHierarchy()) {
    ControlPadOptionBackgroundButton();
    return;
  }
  // The option panel's own opening animation must be over, and the tutorial must not cover it.
  bool bTutorialShown = tutorial && tutorial->ActiveInHierarchy();
  // Compares with exactly 1, the value at which the growth tween ends. Changing the toggle, not
  // the panel, lets OptionToggle do the opening and closing.
  if (optionToggle && optionToggle->GetNode().LocalScale().x == 1 && !bTutorialShown)
    optionToggle->SetIsOn(!optionToggle->IsOn());
}

void Ingame::TouchProc() {
  auto& input = GetWorld().GetServices().input;
  if (input.TouchCount() >= 2) {
    PinchProc(*this);
    return;
  }
  // Cleared on every frame with fewer than two touches, so that a new pinch takes over nothing
  // from the one before.
  initTouchVector[0] = {};
  initTouchDist = 0;
  // The control pad wins when both preferences are on, so the magnifier then gets no touches from
  // here.
  if (IsPrefOn(*this, prefs::kControlPad))
    ControlPadTap(*this);
  else if (IsPrefOn(*this, prefs::kMagnifying))
    MagnifierTouch(*this);
  else
    NormalTouch(*this);
}

}  // namespace pixeltale
