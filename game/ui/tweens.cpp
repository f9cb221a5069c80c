/*
 * Builds tweens that drive one number of an engine object: alpha, fill, scale, rotation or one
 * axis of a position. Each function gives Run a getter and a setter, and Run guards them with a
 * weak handle and passes them to the world's tweens together with the target. The tween comes back
 * by reference so the caller can chain loops, delay or easing onto it.
 */
#include "game/ui/tweens.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"

namespace pixeltale::tweens {

namespace {

template <typename T, typename Get, typename Set>
engine::Tween& Run(engine::World& world, T& target, float end, float seconds, Get get, Set set) {
  // The lambdas copy the handle and the accessors because they run after this call has returned.
  // Once the target is gone the getter gives 0 and the setter does nothing, so a late step never
  // touches a dead object.
  engine::Handle<T> handle(&target);
  return world.GetTweens().To<float>(
      target, [handle, get] { return handle ? get(*handle) : 0.0f; },
      [handle, set](float value) {
        if (handle) set(*handle, value);
      },
      end, seconds);
}

}  // namespace

engine::Tween& FadeAlpha(engine::World& world, engine::UiGraphic& graphic, float alpha, float seconds) {
  return Run(world, graphic, alpha, seconds, [](engine::UiGraphic& g) { return g.color.a; },
             [](engine::UiGraphic& g, float a) { g.color.a = a; });
}

engine::Tween& FadeAlpha(engine::World& world, engine::SpriteRenderer& sprite, float alpha, float seconds) {
  return Run(world, sprite, alpha, seconds, [](engine::SpriteRenderer& s) { return s.color.a; },
             [](engine::SpriteRenderer& s, float a) { s.color.a = a; });
}

engine::Tween& FillTo(engine::World& world, engine::UiImage& image, float amount, float seconds) {
  return Run(world, image, amount, seconds, [](engine::UiImage& i) { return i.fillAmount; },
             [](engine::UiImage& i, float a) { i.fillAmount = a; });
}

engine::Tween& ScaleTo(engine::World& world, engine::Node& node, float scale, float seconds) {
  // The start is read from the x scale alone and a single number is written back, so this suits
  // nodes scaled evenly.
  return Run(world, node, scale, seconds, [](engine::Node& n) { return n.LocalScale().x; },
             [](engine::Node& n, float s) { n.SetLocalScale(s); });
}

engine::Tween& RotateTo(engine::World& world, engine::Node& node, float degrees, float seconds) {
  return Run(world, node, degrees, seconds, [](engine::Node& n) { return n.LocalRotation(); },
             [](engine::Node& n, float r) { n.SetLocalRotation(r); });
}

engine::Tween& MoveX(engine::World& world, engine::Node& node, float x, float seconds) {
  return Run(world, node, x, seconds, [](engine::Node& n) { return n.LocalPosition().x; },
             [](engine::Node& n, float value) {
               // The position is read afresh at each step and only x replaced, so a MoveY on the
               // same node can run alongside without either undoing the other.
               engine::Vec3 p = n.LocalPosition();
               n.SetLocalPosition({value, p.y, p.z});
             });
}

engine::Tween& MoveY(engine::World& world, engine::Node& node, float y, float seconds) {
  return Run(world, node, y, seconds, [](engine::Node& n) { return n.LocalPosition().y; },
             [](engine::Node& n, float value) {
               engine::Vec3 p = n.LocalPosition();
               n.SetLocalPosition({p.x, value, p.z});
             });
}

engine::Tween& MoveAnchoredY(engine::World& world, engine::UiRect& rect, float y, float seconds) {
  return Run(world, rect, y, seconds, [](engine::UiRect& r) { return r.AnchoredPosition().y; },
             [](engine::UiRect& r, float value) { r.SetAnchoredPosition({r.AnchoredPosition().x, value}); });
}

}  // namespace pixeltale::tweens
