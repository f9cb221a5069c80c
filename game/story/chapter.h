#pragma once

#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/story/chapter_camera_range.h"
#include "game/story/story_camera.h"

namespace engine {
class Animator;
class Camera;
class Node;
class Toggle;
class UiImage;
class UiRect;
class World;
}  // namespace engine

namespace pixeltale {

class BigMapPopup;
class CanvasManager;
class Popup;
struct LocalizedText;

// Fades `cover` in over the screen, then runs `then`; without a cover it runs at once.
void FadeCoverThen(engine::World& world, engine::UiImage* cover, std::function<void()> then);

// The controller of a story episode scene: it fades in, greets a destination with its title,
// reopens the big-picture popup when the player comes back from one of its tiles, lets the
// player drag the camera along the background once the panel is up, and offers the operations
// the scene's timeline calls. Which animation plays and which boards show is the episode's.
class Chapter : public engine::Behaviour {
 public:
  engine::Handle<BigMapPopup> bigMapPopup;
  engine::Handle<engine::UiImage> _fadeImage;
  // The panel: board 0 (the menu bar, holding the option toggle), then the stage buttons.
  engine::Handle<Popup> _chapterUI;
  float backgroundWidth = 16.8f;
  // Its scale is the panel's: at full scale the panel is up and the scene at rest.
  engine::Handle<engine::Toggle> _optionToggle;
  engine::Handle<engine::Node> _dreamy;
  // [0] image, [1] text label, [2] image.
  engine::Handle<engine::Node> _title;
  engine::Handle<engine::UiRect> canvasRT;
  engine::Handle<CanvasManager> canvasManager;
  engine::Handle<engine::Animator> animator;  // the scene's timeline
  bool bCameraMove = false;
  engine::Vec2 touchPos;
  engine::Vec3 cameraPos;

  virtual void ExitAnim();
  virtual void PopupUI() {}
  void CloseUI();
  void PlaySFXLoop(const std::string& key);
  void PlaySFXOnce(const std::string& key);
  void StopSFX(const std::string& key);
  void SkipButton();

  // Half the width the main camera sees, in world units.
  float HalfViewWidth() const;
  ChapterCameraRange CameraRange() const;
  bool IsLeaving() const { return bLeaving; }
  // The panel is up (the option toggle at full scale).
  bool PanelIsUp() const;

  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kTitleFadeSeconds = 0.5f;
  static constexpr float kTitleHoldSeconds = 3;
  static constexpr float kCameraSize = kStoryCameraSize;
  static constexpr float kDragUnitsPerPixel = 0.01f;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  // Runs once per scene load, after the fade-in; ends by naming this scene as the previous one.
  virtual void EntranceAnim() = 0;
  // The banner's title, or null for none.
  virtual const LocalizedText* Title() const { return nullptr; }
  // Where the skip button leads.
  virtual std::string SkipDestination() const;
  void LeaveTo(const std::string& scene);
  engine::Camera* MainCamera() const;
  void SetCameraX(float x);

 private:
  void Entered();
  void ShowTitle();
  void BackKey();
  void FitCameraSize();
  void DragCamera();
  void BeginDrag(engine::Vec2 position);
  void MoveDrag(engine::Vec2 position);
  bool bLeaving = false;
};

}  // namespace pixeltale
