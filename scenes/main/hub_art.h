#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"

namespace engine {
class Resources;
}

namespace pixeltale::art {

// The hub room drawn in code: a striped wall with a skirting board over a wooden floor, and the
// award cabinet with its four shelves. Sizes are in image pixels.
std::shared_ptr<engine::Image> RoomWall(int width, int height);
// `rowsBelow` more plank rows under the five of `height`, for screens that see further down.
std::shared_ptr<engine::Image> WoodFloor(int width, int height, int rowsBelow = 0);
// shelfRows: the shelves' heights from the top, as fractions of the cabinet's inner height.
std::shared_ptr<engine::Image> AwardCabinet(int width, int height, const std::vector<float>& shelfRows);
// A white disc with a soft shadow below it; the disc spans 1 / kShadowedCircleScale of the side.
inline constexpr float kShadowedCircleScale = 1.25f;
std::shared_ptr<engine::Image> ShadowedCircle(int side);
// A plus sign for the round main button; turned by 45 degrees it reads as a cross.
std::shared_ptr<engine::Image> PlusMark(int side, float stroke, engine::Color color);

// The emoji art shipped under assets/: each award's picture and glow, and the menu icons.
struct AwardArt {
  engine::Sprite picture;
  engine::Sprite glow;
  engine::Sprite silhouette;  // white, for the outline of an award not reached yet
};
std::vector<AwardArt> LoadAwardArt(const engine::Resources& resources, float pixelsPerUnit);
enum class MenuIcon { Home, Hand, Options, Journey, Story, Saved, Unsolved, Gift, Cat };
engine::Sprite LoadMenuIcon(const engine::Resources& resources, MenuIcon icon);

}  // namespace pixeltale::art
