#pragma once

#include <random>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/tween.h"

namespace engine {
class SpriteRenderer;
class UiImage;
}  // namespace engine

namespace pixeltale {

// The interface's looping motions: each starts from its start value whenever its object is
// shown and stops when it is hidden, on real time so a paused game still moves.

// Starts its motion when first shown, once the scene has set its fields, and again every time
// it is shown after that.
class LoopingEffect : public engine::Behaviour {
 protected:
  void OnStart() override {
    bStarted = true;
    Begin();
  }
  void OnEnable() override {
    if (bStarted) Begin();
  }
  virtual void Begin() = 0;

 private:
  bool bStarted = false;
};

// Blink: the alpha of the object's image or sprite goes to `endAlpha` and back, 2 x k passes a
// cycle after a pause. Random cycles take k of 1 or 2 and a pause of 1 to 3 s, anew each time;
// otherwise k is `count` and the pause `interval`.
class TweenFadeEffect : public LoopingEffect {
 public:
  float duration = 0.1f;
  float startAlpha = 0;
  float endAlpha = 1;
  bool bRandom = true;
  float interval = 0;
  int count = 1;

 protected:
  void OnCreate() override;
  void Begin() override;
  void OnDisable() override;

 private:
  void StartCycle();

  engine::Handle<engine::UiImage> image;
  engine::Handle<engine::SpriteRenderer> sprite;
  std::mt19937 random{std::random_device{}()};
};

// Bob: local y from `startPosY` to `endPosY`, linear, forever.
class TweenLocalPostionYEffect : public LoopingEffect {
 public:
  engine::LoopType loopType = engine::LoopType::Yoyo;
  float startPosY = 0;
  float endPosY = 0;
  float duration = 1;

 protected:
  void Begin() override;
  void OnDisable() override;
};

// Spin: from `startAngle` a further `addAngle` degrees about the screen normal, linear, forever.
class TweenRotationEffect : public LoopingEffect {
 public:
  engine::LoopType loopType = engine::LoopType::Incremental;
  float startAngle = 0;
  float addAngle = 360;
  float duration = 1;

 protected:
  void Begin() override;
  void OnDisable() override;
};

}  // namespace pixeltale
