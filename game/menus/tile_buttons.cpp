/*
 * Turns a planned tile look into the state of a real button. ShowTileButton resets what an earlier
 * opening left behind, then sets picture and listener. RevealTileButton has to come after it,
 * because ShowTileButton stops running tweens and makes the tile opaque.
 */
#include "game/menus/tile_buttons.h"

#include <memory>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/state/image_info.h"
#include "game/ui/tweens.h"

namespace pixeltale {

void ShowTileButton(engine::Node& tile, const TilePlan& plan, const ImageInfo& info, int index,
                    const std::array<engine::Sprite, 2>& tileSprites, std::function<void()> onClick) {
  auto* button = tile.GetComponent<engine::Button>();
  auto* image = tile.GetComponent<engine::UiImage>();
  if (!button || !image) return;
  // A reveal still running from before would go on changing the alpha set below.
  tile.GetWorld().GetTweens().Kill(*image);
  image->color.a = 1;
  // Tiles can be set up repeatedly; without this a press would also run the older listeners.
  button->onClick.RemoveAllListeners();
  button->bInteractable = plan.look != TileLook::PreSolved;
  switch (plan.look) {
    case TileLook::Solved:
    case TileLook::PreSolved:
      image->sprite = engine::Sprite::FromImage(std::make_shared<engine::Image>(CutTile(info, index)));
      break;
    case TileLook::Saved:
      image->sprite = tileSprites[1];
      break;
    default:
      image->sprite = tileSprites[0];
      break;
  }
  if (plan.look != TileLook::PreSolved) button->onClick.AddListener(std::move(onClick));
}

void RevealTileButton(engine::World& world, engine::Node& tile, float delay) {
  auto* image = tile.GetComponent<engine::UiImage>();
  if (!image) return;
  // Hidden at once, since the fade itself begins only after the delay.
  image->color.a = 0;
  tweens::FadeAlpha(world, *image, 1, kTileRevealSeconds).SetDelay(delay);
}

}  // namespace pixeltale
