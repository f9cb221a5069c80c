/*
 * Moves the pen, undo, redo and hint controls and the control pad to the places
 * LayOutBottomControls works out, at once or with a slide, and connects the pad's controls to the
 * puzzle controller. PlaceBottomControls puts each control at its final place first and only then,
 * when animating, sets it back to where it stood and slides it over. SetControlPad does the
 * unanimated placing that has to come before the board is framed. ConnectControlPad shows the
 * cursor if the pad is on and then adds the listeners.
 */
#include <cmath>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_rect.h"
#include "game/board/control_pad_key.h"
#include "game/board/control_pad_layout.h"
#include "game/board/ingame_connect.h"
#include "game/puzzle/ingame.h"
#include "game/state/preference_keys.h"
#include "game/ui/popup.h"

namespace pixeltale {

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kParkSeconds = 0.3f;

// The rect jumps to `from` at once and the tween carries it on to `to`. The callbacks hold a
// handle instead of the reference, so a rect destroyed in mid-slide is no longer written to.
void Slide(engine::UiRect& rect, engine::Vec2 from, engine::Vec2 to, float seconds, std::function<void()> done = {}) {
  engine::Handle<engine::UiRect> handle(&rect);
  rect.SetAnchoredPosition(from);
  auto& tween = rect.GetWorld().GetTweens().To<engine::Vec2>(
      rect.GetNode(), [handle] { return handle ? handle->AnchoredPosition() : engine::Vec2{}; },
      [handle](engine::Vec2 p) {
        if (handle) handle->SetAnchoredPosition(p);
      },
      to, seconds);
  tween.SetEase(engine::Ease::OutCubic);
  if (done) tween.OnComplete(std::move(done));
}

// Moves a control to its place, measured from the corner the place names; returns where it
// stood before, measured from that same corner, so that a slide starts where the eye saw it.
engine::Vec2 Place(engine::UiRect& rect, const PlacedControl& placed) {
  // A slide still running would go on writing its own positions over the new one.
  rect.GetWorld().GetTweens().Kill(rect.GetNode());
  engine::Vec2 now = rect.AnchoredPosition();
  engine::UiRect* parent = rect.ParentRect();
  float width = parent ? parent->Size().x : 0;
  // Changing the anchor moves the origin of x by the parent's width. On a parent 1080 wide, x =
  // 210 from the left corner becomes 210 + (0 - 1) * 1080 = -870 from the right one, which is the
  // same point. Without a parent the width counts as 0 and x stays as it is.
  engine::Vec2 before{now.x + (rect.AnchorMin().x - placed.anchorX) * width, now.y};
  rect.SetAnchors({placed.anchorX, 0}, {placed.anchorX, 0});
  rect.SetAnchoredPosition(placed.position);
  rect.GetNode().SetLocalScale(placed.scale);
  return before;
}

}  // namespace

void Ingame::PlaceBottomControls(bool bAnimate, bool bRefit) {
  auto& device = GetWorld().GetServices().device;
  // Height over width, so 1080 x 1920 gives about 1.78; the lower limit of 1 avoids dividing by
  // zero.
  float aspect = static_cast<float>(device.ScreenHeight()) / static_cast<float>(std::max(1, device.ScreenWidth()));
  bool bPadOn = IsControlPadOn();
  PadSide side = PadSideOf(GetWorld().GetServices().preferences.GetInt(prefs::kControlPadPos));
  BottomLayout layout = LayOutBottomControls(bPadOn, side, aspect);

  // Both points are measured from the anchor the control has after Place.
  struct Move {
    engine::UiRect* rect;
    engine::Vec2 from, to;
  };
  std::vector<Move> moves;
  // Gives null for an unset handle, and the loop below leaves such a control out.
  auto rectOf = [](auto& handle) -> engine::UiRect* {
    return handle ? handle->GetNode().template GetComponent<engine::UiRect>() : nullptr;
  };
  const std::pair<engine::UiRect*, const PlacedControl*> row[] = {
      {rectOf(checkToggle), &layout.fill}, {rectOf(xToggle), &layout.cross}, {rectOf(undoButton), &layout.undo},
      {rectOf(redoButton), &layout.redo},  {hintButton.Get(), &layout.hint}};
  for (auto [rect, placed] : row)
    if (rect) moves.push_back({rect, Place(*rect, *placed), placed->position});

  engine::UiRect* pad = controlPad.Get();
  // Read before SetActive changes it below, since the slides depend on whether the pad was visible
  // until now.
  bool bPadShown = pad && pad->GetNode().ActiveSelf();
  bool bSideChanged = false;
  engine::Vec2 padFrom;
  if (pad) {
    // Has to come before Place, which overwrites the anchor compared here.
    bSideChanged = bPadShown && pad->AnchorMin().x != layout.pad.anchorX;
    padFrom = Place(*pad, layout.pad);
    // A hidden pad rises from straight below its place, wherever it last stood.
    if (!bPadShown) padFrom = {layout.pad.position.x, PadParkedY(aspect)};
    // A visible pad being switched off stays active for its slide, whose completion hides it;
    // without animation it goes at once.
    pad->GetNode().SetActive(bPadOn || (bAnimate && bPadShown));
    // The pad's settings button keeps to the pad's outer corner.
    if (engine::UiRect* button = rectOf(controlPadOptionButton)) {
      // Only the size of the offset is kept and the sign is set anew, so repeated calls for the
      // same side give the same place.
      engine::Vec2 at = button->AnchoredPosition();
      button->SetAnchoredPosition({std::abs(at.x) * (side == PadSide::Right ? 1.0f : -1.0f), at.y});
    }
  }

  // Done between Place and Slide, while the controls stand at their final places and not at the
  // start of a slide.
  if (bRefit) {
    // Framing the board again drops the selection; the pad's cursor stays where it was.
    IndexPair cursor = currentTouchIndexOnBoard;
    RefitBoard();
    if (bPadOn && cursor.IsOnBoard()) {
      currentTouchIndexOnBoard = initialTouchIndexOnBoard = cursor;
      bScrollMode = false;
      if (scrollPadToggle) scrollPadToggle->SetIsOnWithoutNotify(false);
      SetSelectedAreaTransformOnKeyDown();
    }
  }
  if (!bAnimate) return;
  for (const Move& move : moves) Slide(*move.rect, move.from, move.to, kSlideSeconds);
  // A pad that is off and was already hidden has nothing to slide.
  if (!pad || (!bPadOn && !bPadShown)) return;
  engine::Handle<engine::UiRect> padHandle(pad);
  float parked = PadParkedY(aspect);
  if (!bPadOn) {
    Slide(*pad, padFrom, {padFrom.x, parked}, kSlideSeconds, [padHandle] {
      if (padHandle) padHandle->GetNode().SetActive(false);
    });
  } else if (bSideChanged) {
    // Down out of sight on the old side, then up on the new one.
    engine::Vec2 to = layout.pad.position;
    // Already measured from the new corner, so the pad drops where it was seen: with the numbers
    // in Place it sinks at x = -870, then rises at x = -210.
    float oldX = padFrom.x;
    Slide(*pad, padFrom, {oldX, parked}, kParkSeconds, [padHandle, to, parked] {
      if (padHandle) Slide(*padHandle, {to.x, parked}, to, kSlideSeconds);
    });
  } else {
    Slide(*pad, padFrom, layout.pad.position, kSlideSeconds);
  }
}

// Placed before the board is framed, which keeps the board clear of them.
void Ingame::SetControlPad() {
  // Stored with both on (an older or edited file), the pad keeps the board and the glass goes.
  auto& preferences = GetWorld().GetServices().preferences;
  if (IsControlPadOn() && preferences.GetInt(prefs::kMagnifying) == 1) preferences.SetInt(prefs::kMagnifying, 0);
  bScrollMode = false;
  if (scrollPadToggle) scrollPadToggle->SetIsOnWithoutNotify(false);
  if (controlPadOption) controlPadOption->Off();
  PlaceBottomControls(false, false);
}

// Each Connect adds another listener, so a second call on the same controls would make their
// handlers run twice per event.
void Ingame::ConnectControlPad() {
  // Comes before the listeners are added, so toggles it sets cannot set off the handlers connected
  // below.
  SyncControlPadChoices();
  bool bPadOn = IsControlPadOn();
  SetPenKeys(bPadOn);
  if (bPadOn) {
    PlaceCursor();
    // PlaceCursor leaves the start cell alone when the cursor is already valid, so the two are
    // made equal here to select a single cell.
    initialTouchIndexOnBoard = currentTouchIndexOnBoard;
    SetSelectedAreaTransformOnKeyDown();
  }
  engine::Handle<Ingame> self(this);
  Connect(self, controlPadToggle.Get(), &Ingame::ControlPadToggle);
  Connect(self, scrollPadToggle.Get(), &Ingame::ScrollPadToggle);
  Connect(self, controlPadOptionButton.Get(), &Ingame::ControlPadOptionButton);
  Connect(self, controlPadOptionBackground.Get(), &Ingame::ControlPadOptionBackgroundButton);
  for (ControlPadChoices& choices : controlPadChoices) {
    Connect(self, choices.controlPadSlowSpeedToggle.Get(), &Ingame::FocusMoveSlowSpeedToggle);
    Connect(self, choices.controlPadNormalSpeedToggle.Get(), &Ingame::FocusMoveNormalSpeedToggle);
    Connect(self, choices.controlPadFastSpeedToggle.Get(), &Ingame::FocusMoveFastSpeedToggle);
    Connect(self, choices.controlPadLeftPosToggle.Get(), &Ingame::LeftUIPositionToggle);
    Connect(self, choices.controlPadRightPosToggle.Get(), &Ingame::RightUIPositionToggle);
  }
  // onPressed and onReleased are raised every frame, so the release handler also runs on each idle
  // frame of an active key and must bear being repeated.
  if (ControlPadKey* key = checkKey.Get()) {
    Connect(self, key->onPointerDown, &Ingame::CheckKeyDown);
    Connect(self, key->onPressed, &Ingame::CheckKeyPressed);
    Connect(self, key->onReleased, &Ingame::ReleaseCheckKey);
  }
  if (ControlPadKey* key = xKey.Get()) {
    Connect(self, key->onPointerDown, &Ingame::XKeyPointerDown);
    Connect(self, key->onPressed, &Ingame::XKeyPressed);
    Connect(self, key->onReleased, &Ingame::ReleaseXKey);
  }
}

}  // namespace pixeltale
