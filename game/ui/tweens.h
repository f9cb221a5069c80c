#pragma once

#include "engine/core/tween.h"

namespace engine {
class Node;
class SpriteRenderer;
class UiGraphic;
class UiImage;
class UiRect;
class World;
}  // namespace engine

namespace pixeltale::tweens {

// The tweens the menus run on their objects. Each holds its target weakly, so a target that
// goes with its scene ends the tween quietly.
engine::Tween& FadeAlpha(engine::World& world, engine::UiGraphic& graphic, float alpha, float seconds);
engine::Tween& FadeAlpha(engine::World& world, engine::SpriteRenderer& sprite, float alpha, float seconds);
engine::Tween& ScaleTo(engine::World& world, engine::Node& node, float scale, float seconds);
// Rotation about the screen normal, in degrees.
engine::Tween& RotateTo(engine::World& world, engine::Node& node, float degrees, float seconds);
engine::Tween& MoveX(engine::World& world, engine::Node& node, float x, float seconds);
engine::Tween& MoveY(engine::World& world, engine::Node& node, float y, float seconds);
// The filled share of an image drawn filled (0 to 1).
engine::Tween& FillTo(engine::World& world, engine::UiImage& image, float amount, float seconds);
engine::Tween& MoveAnchoredY(engine::World& world, engine::UiRect& rect, float y, float seconds);

}  // namespace pixeltale::tweens
