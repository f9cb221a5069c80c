#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/ease.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/render/animation_clip.h"
#include "engine/render/sprite.h"
#include "scenes/common/ui_builders.h"
#include "scenes/story/art/story_art.h"

namespace engine {
class Camera;
class CanvasScaler;
class Label;
class SpriteRenderer;
class UiGraphic;
class UiImage;
class UiRect;
class World;
}  // namespace engine

// What the non-interactive story scenes (the intros, the cut scenes, the endings) are built from:
// a set in the world with its backdrop and cast, an interface canvas over it, and the small
// timeline pieces their clips are written with.
namespace pixeltale::story_stage {

struct Stage {
  std::string scene;
  engine::Camera* camera = nullptr;
  // The world's origin: the backdrop, the cast and the props hang below it, and the scene's
  // timeline on it animates them by path.
  engine::Node* set = nullptr;
  story_art::Backdrop backdrop;
  ui::CanvasParts canvas;
  engine::CanvasScaler* scaler = nullptr;
  engine::UiRect* canvasRect = nullptr;
};

// The story camera at the origin, the backdrop of `scene` on a set named `setName`, and a canvas
// matched to the screen's shape.
Stage BuildStage(engine::World& world, const std::string& scene, const std::string& setName);
// A full-screen cover over everything else on the canvas, opaque in `colour`: add it last.
engine::UiImage& AddCover(Stage& stage, engine::Color colour);
// A place of the scene's picture, or `fallback` where the picture names none.
engine::Vec2 SpotOr(const Stage& stage, const std::string& spot, engine::Vec2 fallback);
// A group that moves with the backdrop's layer `layer` as the camera travels, with its origin at
// the world's origin while the camera is at rest: places of that layer (a window on a house
// behind the ground) keep their figures. The set itself where the backdrop has no such layer.
engine::Node& LayerProps(Stage& stage, const std::string& layer);
// A member of the cast standing at `at` on the set, turned to the left when asked.
engine::Node& Cast(Stage& stage, const std::string& name, float height, engine::Vec2 at, bool bFaceLeft = false);
// The same below `parent`.
engine::Node& Cast(engine::Node& parent, const std::string& name, float height, engine::Vec2 at, bool bFaceLeft = false);
// Puts a whole character in front of (or behind) the rest of the set.
void SetSorting(engine::Node& figure, int order);
// White words on a soft dark band, centred and wrapped inside `width` canvas units.
engine::Label& AddNarration(engine::Node& parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 position,
                            float width, float fontSize);
// A small world-space sprite of a code-drawn shape.
engine::SpriteRenderer& AddShape(engine::Node& parent, const std::string& name, const engine::Sprite& sprite,
                                 engine::Color colour, engine::Vec2 at, engine::Vec2 size, int order);

// Timeline pieces.
template <typename Controller>
engine::AnimationClip::EventAction Call(void (Controller::*method)()) {
  return [method](engine::Node& node) {
    if (auto* controller = node.GetComponent<Controller>()) (controller->*method)();
  };
}
template <typename Controller, typename Argument>
engine::AnimationClip::EventAction Call(void (Controller::*method)(Argument), std::decay_t<Argument> value) {
  return [method, value](engine::Node& node) {
    if (auto* controller = node.GetComponent<Controller>()) (controller->*method)(value);
  };
}
// 0 before `start`, up to `peak` over `in` seconds, held, and back to 0 over `out` seconds by `end`.
std::vector<engine::Keyframe<float>> Pulse(float start, float in, float end, float out, float peak = 1);
// A figure's walk or run: small hops of `height` every `step` seconds from `from` to `to`.
std::vector<engine::Keyframe<engine::Vec3>> Hops(float start, float end, engine::Vec2 from, engine::Vec2 to,
                                                 float step, float height);
// The alpha of a label or an interface image over the clip.
void AnimateAlpha(engine::AnimationClip& clip, engine::UiGraphic& graphic, std::vector<engine::Keyframe<float>> keys);
// The alpha of a world sprite (the node's own renderer) by path.
void AnimateSpriteAlpha(engine::AnimationClip& clip, const std::string& path, std::vector<engine::Keyframe<float>> keys);

}  // namespace pixeltale::story_stage
