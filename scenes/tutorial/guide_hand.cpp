/*
 * Builds the guide hand as two nodes: a holder fixed at the requested place and a hand inside it
 * that the tween moves. The split lets the bob work in offsets from the holder, whatever anchor
 * and position the caller chose.
 */
#include "scenes/tutorial/guide_hand.h"

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/ui/tween_effects.h"
#include "scenes/common/ui_builders.h"
#include "scenes/main/hub_art.h"
#include "scenes/main/menu_widgets.h"

namespace pixeltale {

engine::UiImage& MakeGuideHand(engine::Node& parent, const std::string& name, engine::Vec2 anchor,
                               engine::Vec2 position, float side) {
  engine::Node& holder = parent.CreateChild(name);
  ui::AddRect(holder, anchor, position, {side, side});
  // Centred in its holder, so its local height is its offset from the place it points at.
  engine::Node& hand = holder.CreateChild("Hand");
  ui::AddRect(hand, {0.5f, 0.5f}, {0, 0}, {side, side});
  const engine::Sprite sprite = art::LoadMenuIcon(parent.GetWorld().GetServices().resources, art::MenuIcon::Hand);
  auto& image = menu_ui::AddPicture(hand, sprite, engine::Color::White().WithAlpha(0));
  image.bRaycastTarget = false;
  auto& bob = hand.AddComponent<TweenLocalPostionYEffect>();
  // Offsets scale with the hand: at side 100 it swings between 14 above and 4 below the holder's
  // centre.
  bob.startPosY = side * 0.14f;
  bob.endPosY = -side * 0.04f;
  bob.duration = 0.45f;
  hand.SetActive(false);
  return image;
}

}  // namespace pixeltale
