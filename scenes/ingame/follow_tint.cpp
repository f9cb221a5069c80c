/*
 * Keeps an icon in the same state tint as its control's face by comparing the two on each update
 * and copying the face's tint at once, without a fade, when they differ.
 */
#include "scenes/ingame/follow_tint.h"

#include "engine/core/behaviour.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/ui/ui_graphic.h"

namespace pixeltale {

namespace {

class TintFollower : public engine::Behaviour {
 public:
  engine::Handle<engine::UiGraphic> face;
  engine::Handle<engine::UiGraphic> icon;

 protected:
  void OnUpdate() override {
    if (face && icon && icon->TransitionTint() != face->TransitionTint())
      icon->CrossFadeColor(face->TransitionTint(), 0, true, true);
  }
};

}  // namespace

// Adds a new follower at each call, so call it once per icon.
void FollowTint(engine::UiGraphic& icon, engine::UiGraphic& face) {
  auto& follower = icon.GetNode().AddComponent<TintFollower>();
  follower.face = &face;
  follower.icon = &icon;
}

}  // namespace pixeltale
