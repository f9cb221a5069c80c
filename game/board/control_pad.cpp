/*
 * Plays the board with on-screen keys. Held arrows move a cursor cell at a repeat rate taken from
 * the preferences, and pen keys mark the cell or, in run mode, the run between the initial and
 * current cells. Touch play and the pad share those two cell indices and the direction, so each
 * change of mode has to leave them consistent. The pad's settings live in the preferences, and
 * SyncControlPadChoices copies them back to the toggles.
 */
#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_rect.h"
#include "game/board/control_pad_key.h"
#include "game/board/cursor_moves.h"
#include "game/puzzle/ingame.h"
#include "game/services/sound_manager.h"
#include "game/state/preference_keys.h"
#include "game/ui/popup.h"

namespace pixeltale {

namespace {

void PlayButtonSound() { SoundManager::Instance().PlaySFX("Button", false, 0); }

engine::Preferences& Prefs(Ingame& ingame) { return ingame.GetWorld().GetServices().preferences; }

}  // namespace

// Any stored value other than 1 counts as off.
bool Ingame::IsControlPadOn() const { return GetWorld().GetServices().preferences.GetInt(prefs::kControlPad) == 1; }

void Ingame::UpdateControlPadEvent() {
  Arrow arrow;
  // With several arrows held, the first in this order wins: left, right, up, down.
  if (bLeftKeyPressed)
    arrow = Arrow::Left;
  else if (bRightKeyPressed)
    arrow = Arrow::Right;
  else if (bUpKeyPressed)
    arrow = Arrow::Up;
  else if (bDownKeyPressed)
    arrow = Arrow::Down;
  else {
    // Nothing held: the next press steps in its own frame.
    controlPadKeyDelay = 0;
    return;
  }
  // Nothing held leaves the delay at 0, so a new press steps at once. After that, a delay of 0.25
  // at 0.1 a frame runs 0.15, 0.05, -0.05 and steps on the third frame.
  controlPadKeyDelay -= GetWorld().GetClock().deltaTime;
  if (controlPadKeyDelay > 0) return;
  controlPadKeyDelay = RepeatDelay(Prefs(*this).GetInt(prefs::kControlPadSpeed, 1));
  StepControlPad(arrow);
}

void Ingame::StepControlPad(Arrow arrow) {
  PlaceCursor();
  if (!bScrollMode) {
    currentTouchIndexOnBoard = WrapStep(currentTouchIndexOnBoard, arrow, 1, Size());
    // Outside run mode the start follows the cursor, so the selection stays a single cell.
    initialTouchIndexOnBoard = currentTouchIndexOnBoard;
    mouseDirection = MouseDirection::None;
    KeepCursorInView();
    SetSelectedAreaTransformOnKeyDown();
    // A pen key held while the cursor moves marks every cell it reaches.
    if (bCheckKeyPressed || bXKeyPressed) FillTileOnKeyUp(bCheckKeyPressed);
    return;
  }
  // The start is set only when there is none, so later steps extend the same run from a fixed end.
  if (!initialTouchIndexOnBoard.IsOnBoard()) initialTouchIndexOnBoard = currentTouchIndexOnBoard;
  RunStep step = ExtendRun(initialTouchIndexOnBoard, currentTouchIndexOnBoard, mouseDirection, arrow, 1, Size());
  currentTouchIndexOnBoard = step.cursor;
  // Kept for the next step, which hands it back to ExtendRun together with the new cursor.
  mouseDirection = step.direction;
  KeepCursorInView();
  ShowCursorRun();
}

// A pen key marks the run chosen in run mode, or the cursor cell, and leaves run mode.
static void PenKeyDown(Ingame& ingame, bool bFill) {
  // Keys do nothing before the start, after the end or during automatic play.
  if (!ingame.IsStarted() || !ingame.bPlayingGame || ingame.bAutoPlay) return;
  PlayButtonSound();
  ingame.PlaceCursor();
  // With no start chosen, the cursor serves as both ends and one cell is marked.
  if (!ingame.initialTouchIndexOnBoard.IsOnBoard()) ingame.initialTouchIndexOnBoard = ingame.currentTouchIndexOnBoard;
  ingame.FillTileOnKeyUp(bFill);
  if (!ingame.bPlayingGame) return;  // the mark finished the puzzle or its lives
  // Goes through the toggle when it is on, so that its display leaves run mode too; otherwise the
  // flag is cleared directly.
  if (ingame.scrollPadToggle && ingame.scrollPadToggle->IsOn())
    ingame.scrollPadToggle->SetIsOn(false);
  else
    ingame.bScrollMode = false;
  ingame.mouseDirection = MouseDirection::None;
  // Collapses the finished run to the cursor, so the next run starts from there.
  ingame.initialTouchIndexOnBoard = ingame.currentTouchIndexOnBoard;
  ingame.SetSelectedAreaTransformOnKeyDown();
}

void Ingame::CheckKeyDown() { PenKeyDown(*this, true); }

void Ingame::XKeyPointerDown() { PenKeyDown(*this, false); }

void Ingame::CheckKeyPressed() {
  // The flag makes StepControlPad mark each cell the cursor reaches; in run mode a key marks only
  // through its press.
  if (!bScrollMode) bCheckKeyPressed = true;
}

void Ingame::XKeyPressed() {
  if (!bScrollMode) bXKeyPressed = true;
}

void Ingame::ScrollPadToggle(bool value) {
  PlayButtonSound();
  bScrollMode = value;
  if (value) return;
  // Saved and put back around ReleaseTouchProc, so leaving run mode keeps the cursor's cell
  // whatever the release does to the indices.
  IndexPair cursor = currentTouchIndexOnBoard;
  ReleaseTouchProc();
  currentTouchIndexOnBoard = cursor;
  initialTouchIndexOnBoard = cursor;
  if (cursor.IsOnBoard()) SetSelectedAreaTransformOnKeyDown();
}

static void StoreSpeed(Ingame& ingame, bool value, int speed) {
  // Only the choice being switched on stores a speed; the one switched off reports false and is
  // ignored.
  if (!value) return;
  Prefs(ingame).SetInt(prefs::kControlPadSpeed, speed);
  PlayButtonSound();
  ingame.SyncControlPadChoices();
}

void Ingame::FocusMoveSlowSpeedToggle(bool value) { StoreSpeed(*this, value, 0); }
void Ingame::FocusMoveNormalSpeedToggle(bool value) { StoreSpeed(*this, value, 1); }
void Ingame::FocusMoveFastSpeedToggle(bool value) { StoreSpeed(*this, value, 2); }

static void StoreSide(Ingame& ingame, bool value, int side) {
  if (!value) return;
  PlayButtonSound();
  // Choosing the stored side again moves nothing, but the toggles are still brought back in line
  // below.
  if (Prefs(ingame).GetInt(prefs::kControlPadPos) != side) {
    Prefs(ingame).SetInt(prefs::kControlPadPos, side);
    ingame.ChangeControlPadPosition();
  }
  ingame.SyncControlPadChoices();
}

void Ingame::LeftUIPositionToggle(bool value) { StoreSide(*this, value, 0); }
void Ingame::RightUIPositionToggle(bool value) { StoreSide(*this, value, 1); }

void Ingame::ChangeControlPadPosition() { PlaceBottomControls(true, IsControlPadOn()); }

// Both sets of choices show the stored values; a value outside the choices shows the default.
void Ingame::SyncControlPadChoices() {
  auto& preferences = Prefs(*this);
  int speed = std::clamp(preferences.GetInt(prefs::kControlPadSpeed, 1), 0, 2);
  // A clamped value that differs was out of range: a stored 5 clamps to 2, differs, and shows as
  // 1, while a stored 2 stays 2.
  if (speed != preferences.GetInt(prefs::kControlPadSpeed, 1)) speed = 1;
  int side = preferences.GetInt(prefs::kControlPadPos) == 1 ? 1 : 0;
  // Set without notice because the handlers that store a choice call this method themselves, and a
  // notification could lead back into them.
  auto set = [](const engine::Handle<engine::Toggle>& toggle, bool bOn) {
    if (toggle) toggle->SetIsOnWithoutNotify(bOn);
  };
  for (ControlPadChoices& choices : controlPadChoices) {
    set(choices.controlPadSlowSpeedToggle, speed == 0);
    set(choices.controlPadNormalSpeedToggle, speed == 1);
    set(choices.controlPadFastSpeedToggle, speed == 2);
    set(choices.controlPadLeftPosToggle, side == 0);
    set(choices.controlPadRightPosToggle, side == 1);
  }
  if (controlPadToggle) controlPadToggle->SetIsOnWithoutNotify(IsControlPadOn());
}

void Ingame::ControlPadToggle(bool value) {
  PlayButtonSound();
  // Stored first, since IsControlPadOn reads the preference and SyncControlPadChoices shows the
  // toggle from it.
  Prefs(*this).SetInt(prefs::kControlPad, value ? 1 : 0);
  if (value) {
    // The pad and the glass exclude each other.
    if (magnifyToggle && magnifyToggle->IsOn()) magnifyToggle->SetIsOn(false);
    // Written even when there is no glass toggle or it was already off.
    Prefs(*this).SetInt(prefs::kMagnifying, 0);
    if (controlPadOption) controlPadOption->Off();
    PlaceBottomControls(true, true);
    SetPenKeys(true);
    PlaceCursor();
    // The selection starts as the cursor's single cell, with no run carried over from touch play.
    initialTouchIndexOnBoard = currentTouchIndexOnBoard;
    SetSelectedAreaTransformOnKeyDown();
  } else {
    ReleaseTouchProc();
    if (scrollPadToggle) scrollPadToggle->SetIsOn(false);
    // Also covers a missing toggle, or one that was already off and so had no change to report.
    bScrollMode = false;
    if (controlPadOption && controlPadOption->GetNode().ActiveSelf()) controlPadOption->Close({});
    SetPenKeys(false);
    PlaceBottomControls(true, true);
  }
  SyncControlPadChoices();
}

void Ingame::ControlPadOptionButton() {
  PlayButtonSound();
  if (controlPadOption) controlPadOption->Open({});
}

void Ingame::ControlPadOptionBackgroundButton() {
  PlayButtonSound();
  if (controlPadOption) controlPadOption->Close({});
}

// With the pad on the pens stop being a choice of pen and become keys that mark at once; the
// pen chosen before is the one chosen again when the pad goes off.
void Ingame::SetPenKeys(bool bKeys) {
  for (auto [toggle, key] : {std::pair{checkToggle.Get(), checkKey.Get()}, std::pair{xToggle.Get(), xKey.Get()}}) {
    if (key) {
      // Deactivated before its node is hidden, so a held key drops its highlight state and does
      // not come back shown as held.
      key->SetIsActivate(bKeys);
      key->GetNode().SetActive(bKeys);
    }
    if (!toggle) continue;
    // The toggle stops taking input but stays in place; its mark is hidden at once, since no pen
    // counts as chosen while keys are in use.
    toggle->SetEnabled(!bKeys);
    if (bKeys && toggle->graphic) toggle->graphic->CrossFadeAlpha(0, 0, true);
  }
  // Cleared in both directions, so a key held during the switch does not go on marking cells.
  bCheckKeyPressed = bXKeyPressed = false;
  // The chosen pen is still in bFillCheck, which this method does not change, so going back to
  // toggles can restore it.
  if (bKeys) return;
  // The group switches the other pen off.
  if (engine::Toggle* chosen = bFillCheck ? checkToggle.Get() : xToggle.Get()) chosen->SetIsOnWithoutNotify(true);
}

}  // namespace pixeltale
