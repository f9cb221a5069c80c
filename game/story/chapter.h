#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {
class UiImage;
}  // namespace engine

namespace pixeltale {

class BigMapPopup;
class Popup;

// The controller of a story episode scene: it fades in, reopens the big-picture popup when the
// player comes back from one of its tiles, and takes the back key to the hub. What the episode
// shows next is up to the subclass.
class Chapter : public engine::Behaviour {
 public:
  engine::Handle<BigMapPopup> bigMapPopup;
  engine::Handle<engine::UiImage> _fadeImage;
  engine::Handle<Popup> _chapterUI;  // the panel with the episode's stage buttons

  // The episode's closing animation, which leads on in the story.
  virtual void ExitAnim() {}
  // Shows the episode's panel again.
  virtual void PopupUI() {}
  void CloseUI();
  // Back to the hub, also the back key while no popup is open.
  void HomeButton();

  static constexpr float kFadeSeconds = 0.5f;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  // Runs once the scene has faded in.
  virtual void EntranceAnim() {}
  void LeaveTo(const char* scene);

 private:
  bool bLeaving = false;
};

}  // namespace pixeltale
