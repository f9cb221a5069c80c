#pragma once

#include <array>
#include <functional>

#include "engine/render/sprite.h"
#include "game/menus/tile_plan.h"

namespace engine {
class Node;
class World;
}  // namespace engine

namespace pixeltale {

struct ImageInfo;

// Gives a tile button (a button whose own image is the tile) its look: the tile's part of the
// picture when solved, else tileSprites[0] or, with a stored play state, tileSprites[1]. Every tile
// calls `onClick`. The first story picture's pre-solved tiles show their part of the picture
// but cannot be pressed.
void ShowTileButton(engine::Node& tile, const TilePlan& plan, const ImageInfo& info, int index,
                    const std::array<engine::Sprite, 2>& tileSprites, std::function<void()> onClick);

// A tile solved since the popup last showed it fades in after `delay`.
inline constexpr float kTileRevealDelay = 0.5f;
inline constexpr float kTileRevealStagger = 0.1f;
inline constexpr float kTileRevealSeconds = 0.5f;
void RevealTileButton(engine::World& world, engine::Node& tile, float delay);

}  // namespace pixeltale
