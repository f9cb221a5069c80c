#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "game/board/ui_auto_adjust.h"

namespace engine {
class Animator;
class Camera;
class UiImage;
class UiRect;
}  // namespace engine

namespace pixeltale {

class CanvasManager;

// An interlude between two episodes of the first story part: it places the camera, fades in,
// starts its timeline and goes on to the next episode when the timeline says so. The timeline's
// events call the public operations.
class CutScene : public UIAutoAdjust {
 public:
  engine::Handle<engine::UiImage> _fadeImage;
  engine::Handle<engine::UiRect> canvasRT;
  engine::Handle<CanvasManager> canvasManager;
  engine::Handle<engine::Animator> animator;  // on the controller's node, disabled until the fade-in ends

  void MoveNextScene();
  void PlaySFXLoop(const std::string& key);
  void PlaySFXOnce(const std::string& key);
  void StopSFX(const std::string& key);

  static constexpr float kFadeSeconds = 0.5f;

 protected:
  void OnControllerStart() override;
  void OnUpdate() override;
  // The camera's world x on a screen of this width over height.
  virtual float StartCameraX(float aspect) const = 0;
  // The episode that follows in the story.
  virtual const char* NextScene() const = 0;
  virtual void AfterFadeIn();

  // The skip button: straight to the episode the player is heading for.
  void Skip();
  void MoveCameraX(float x, float duration);
  float Aspect() const;

 private:
  void FadeOutThen(std::function<void()> then);

  bool bLeaving = false;
};

// From the forest where the girl was lost down to her house: the camera sinks one screen.
class CutScene1 : public CutScene {
 public:
  void MoveCameraPosDown(float duration);
  void SkipButton() { Skip(); }

 protected:
  float StartCameraX(float aspect) const override;
  const char* NextScene() const override { return "Chapter1_2"; }
};

// Across the girl's room, right to left.
class CutScene2 : public CutScene {
 public:
  void MoveCameraPosToLeft(float duration);
  void SkipButton() { Skip(); }

 protected:
  float StartCameraX(float aspect) const override;
  const char* NextScene() const override { return "Chapter1_3"; }
  void AfterFadeIn() override;
};

// Out of the window and on to the glittering forest, with a stop in the middle; it cannot be
// skipped.
class CutScene3 : public CutScene {
 public:
  void MoveCameraPosToCenter(float duration);
  void MoveCameraPosToLeft(float duration);

 protected:
  float StartCameraX(float aspect) const override;
  const char* NextScene() const override { return "Chapter1_4"; }
};

}  // namespace pixeltale
