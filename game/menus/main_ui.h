#pragma once

#include <array>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "game/board/ui_auto_adjust.h"

namespace engine {
class Node;
class Toggle;
class UiImage;
class UiRect;
}  // namespace engine

namespace pixeltale {

class Popup;

// The hub menu: a round main toggle that unfolds the options, journey and story toggles, the
// pointing hands of the first run, and the back key.
class MainUI : public UIAutoAdjust {
 public:
  engine::Handle<engine::Toggle> _mainToggle;
  engine::Handle<engine::Node> _toggleCenterImage;  // turned by 45 degrees while open
  engine::Handle<Popup> _mainToggles;
  // [0] mark of an open sub-toggle, [1] of a closed one.
  std::array<engine::Sprite, 2> _markSprites;
  engine::Handle<engine::Toggle> _optionToggle;
  engine::Handle<engine::Toggle> _journyToggle;
  engine::Handle<engine::Toggle> _dreamyToggle;
  engine::Handle<Popup> option;
  engine::Handle<Popup> journy;
  engine::Handle<Popup> dreamy;
  // The leave notice: resting above the screen (y > 0), shown below its top edge (y < 0).
  engine::Handle<engine::UiRect> _tapToFinish;
  engine::Handle<Popup> _confirmPopup;
  // [0] points at the main toggle, [1] at the story toggle.
  std::array<engine::Handle<engine::UiImage>, 2> _fingerImage;

  void OffOptionToggle();
  void OffJournyToggle();
  void OffDreamyToggle();

  void MainToggle(bool bOn);
  void OptionToggle(bool bOn);
  void JournyToggle(bool bOn);
  void DreamyToggle(bool bOn);
  // One back-key press: closes the topmost thing, else shows the leave notice, else quits.
  void BackKey();

  static constexpr float kNoticeShownY = -350;
  static constexpr float kNoticeRestY = 350;
  static constexpr float kNoticeMoveSeconds = 1;
  static constexpr float kNoticeShowSeconds = 3;

 protected:
  void OnControllerStart() override;
  void OnUpdate() override;

 private:
  void SubToggle(engine::Toggle* toggle, Popup* panel, bool bOn);
  void PulseHand(engine::UiImage* hand);
  static void SwitchOff(engine::Toggle* toggle);
  bool AnySubToggleOn() const;
};

}  // namespace pixeltale
