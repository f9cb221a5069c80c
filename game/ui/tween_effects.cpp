/*
 * Runs the fades, bobs and spins as tweens on unscaled time. Begin puts the object at its start
 * value and launches the motion; OnDisable kills the tweens of the same target, so showing the
 * object again does not stack a second motion on the first. The bob and the spin are one endless
 * tween each, while the fade is a chain of finite cycles, each started by the end of the one
 * before.
 */
#include "game/ui/tween_effects.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_image.h"
#include "game/ui/tweens.h"

namespace pixeltale {

namespace {

void SetAlpha(engine::UiImage* image, engine::SpriteRenderer* sprite, float alpha) {
  if (image) image->color.a = alpha;
  if (sprite) sprite->color.a = alpha;
}

}  // namespace

void TweenFadeEffect::OnCreate() {
  image = GetNode().GetComponent<engine::UiImage>();
  sprite = GetNode().GetComponent<engine::SpriteRenderer>();
}

void TweenFadeEffect::Begin() {
  SetAlpha(image.Get(), sprite.Get(), startAlpha);
  StartCycle();
}

void TweenFadeEffect::StartCycle() {
  // Doubling keeps the number of yoyo passes even, so a cycle ends at the alpha it began with: k =
  // 2 gives 4 passes, out, back, out and back.
  int passes = 2 * (bRandom ? std::uniform_int_distribution<int>(1, 2)(random) : count);
  float delay = bRandom ? std::uniform_real_distribution<float>(1, 3)(random) : interval;
  // A weak handle, so a completion that comes after the component is gone starts nothing.
  engine::Handle<TweenFadeEffect> self(this);
  auto run = [&](engine::Tween& tween) {
    tween.SetLoops(passes, engine::LoopType::Yoyo).SetDelay(delay).SetUnscaled().OnComplete([self] {
      if (self && self->GetNode().ActiveInHierarchy()) self->StartCycle();
    });
  };
  // With both components present only the image is faded.
  if (engine::UiImage* graphic = image.Get())
    run(tweens::FadeAlpha(GetWorld(), *graphic, endAlpha, duration));
  else if (engine::SpriteRenderer* renderer = sprite.Get())
    run(tweens::FadeAlpha(GetWorld(), *renderer, endAlpha, duration));
}

void TweenFadeEffect::OnDisable() {
  if (image) GetWorld().GetTweens().Kill(*image);
  if (sprite) GetWorld().GetTweens().Kill(*sprite);
}

void TweenLocalPostionYEffect::Begin() {
  engine::Node& bobbing = GetNode();
  bobbing.SetLocalPosition({bobbing.LocalPosition().x, startPosY, 0});
  tweens::MoveY(GetWorld(), bobbing, endPosY, duration)
      .SetEase(engine::Ease::Linear)
      .SetLoops(engine::Tween::kForever, loopType)
      .SetUnscaled();
}

void TweenLocalPostionYEffect::OnDisable() { GetWorld().GetTweens().Kill(GetNode()); }

void TweenRotationEffect::Begin() {
  GetNode().SetLocalRotation(startAngle);
  tweens::RotateTo(GetWorld(), GetNode(), startAngle + addAngle, duration)
      .SetEase(engine::Ease::Linear)
      .SetLoops(engine::Tween::kForever, loopType)
      .SetUnscaled();
}

void TweenRotationEffect::OnDisable() { GetWorld().GetTweens().Kill(GetNode()); }

}  // namespace pixeltale
