/*
 * Supplies the stage that the story's timelines play on, and the key lists they are written with.
 * BuildStage makes the camera, the set with its backdrop, and the canvas; figures and shapes are
 * then hung below the set or one of its layers, where a clip reaches them by node path. Labels
 * hang on the canvas instead, so their fades go through a handle. Node names are thus part of the
 * contract: a track finds its target by the name given here.
 */
#include "scenes/story/cut_scene_stage.h"

#include <cmath>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/label.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/board/screen_adaptation.h"
#include "game/story/story_camera.h"

namespace pixeltale::story_stage {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::Vec3;

Stage BuildStage(engine::World& world, const std::string& scene, const std::string& setName) {
  Stage stage;
  stage.scene = scene;
  Node& cameraNode = world.CreateNode("Main Camera");
  cameraNode.SetTag("MainCamera");
  cameraNode.SetLocalPosition({0, 0, -10});
  stage.camera = &cameraNode.AddComponent<engine::Camera>();
  stage.camera->orthographicSize = kStoryCameraSize;
  stage.camera->backgroundColor = Color::FromHex(0x05081CFF);
  // The story camera leaves out the interface layer, which the canvas's own camera draws;
  // otherwise the interface would show up in the world picture as well.
  stage.camera->cullingMask = ~(1u << ui::kUiLayer);
  stage.set = &world.CreateNode(setName);
  stage.backdrop = story_art::BuildBackdrop(*stage.set, scene, world.GetServices().resources);
  stage.canvas = ui::MakeCanvas(world, ui::MakeUiCamera(world));
  stage.scaler = stage.canvas.canvas->GetComponent<engine::CanvasScaler>();
  // The words and the title card go with the picture, which the camera frames by the screen's
  // height: on a screen wider than tall the canvas follows the height too, or a landscape tablet
  // would letter the prologue across the whole picture. (The cut scenes set their own match.)
  auto& device = world.GetServices().device;
  const int width = device.ScreenWidth(), height = device.ScreenHeight();
  // A square screen counts as wide and gets 1, as 1600 by 1200 does; 1200 by 1600 gets the value
  // of CanvasMatchFor.
  stage.scaler->SetMatch(width >= height ? 1.0f : CanvasMatchFor(width, height));
  stage.canvasRect = stage.canvas.canvas->GetComponent<engine::UiRect>();
  return stage;
}

engine::UiImage& AddCover(Stage& stage, Color colour) {
  Node& node = stage.canvas.canvas->CreateChild("Fade");
  node.AddComponent<engine::UiRect>().Stretch();
  auto& cover = node.AddComponent<engine::UiImage>();
  cover.color = colour;
  cover.bRaycastTarget = false;
  return cover;
}

Vec2 SpotOr(const Stage& stage, const std::string& spot, Vec2 fallback) {
  return story_art::Spot(stage.scene, spot, stage.set->GetWorld().GetServices().resources).value_or(fallback);
}

Node& LayerProps(Stage& stage, const std::string& layer) {
  Node* layerNode = stage.backdrop.root ? stage.backdrop.root->Find(layer) : nullptr;
  if (!layerNode) return *stage.set;
  // A second call for the same layer returns the group made by the first, so props added
  // separately share one parent.
  if (Node* props = layerNode->Find("Props")) return *props;
  Node& props = layerNode->CreateChild("Props");
  Vec3 home = layerNode->LocalPosition();
  // Cancels the layer's own offset: a layer at (1.5, 2) gets a group at (-1.5, -2), whose origin
  // is then the set's. The offset is read once, so call this while the layer is still at its
  // resting place.
  props.SetLocalPosition({-home.x, -home.y, 0});
  return props;
}

Node& Cast(Stage& stage, const std::string& name, float height, Vec2 at, bool bFaceLeft) {
  return Cast(*stage.set, name, height, at, bFaceLeft);
}

Node& Cast(Node& parent, const std::string& name, float height, Vec2 at, bool bFaceLeft) {
  Node& figure = story_art::BuildCharacter(parent, name, height, parent.GetWorld().GetServices().resources);
  figure.SetLocalPosition({at.x, at.y, 0});
  // The turn is a negative x scale on the figure's root. A scale track on that same node replaces
  // it and has to carry the sign itself; tracks on the body leave it alone.
  if (bFaceLeft) figure.SetLocalScale({-1, 1, 1});
  return figure;
}

void SetSorting(Node& figure, int order) {
  if (auto* group = figure.GetComponent<engine::SortingGroup>()) group->sortingOrder = order;
}

engine::Label& AddNarration(Node& parent, const std::string& name, Vec2 anchor, Vec2 position, float width,
                            float fontSize) {
  Node& node = parent.CreateChild(name);
  ui::AddRect(node, anchor, position, {width, fontSize * 4});
  auto& label = ui::AddLabel(node, "", fontSize, Color::FromHex(0xFFF8EAFF));
  label.bOutline = true;
  label.outlineColor = Color::FromHex(0x141A3ACC);
  label.outlineWidth = 4;
  label.lineSpacing = 1.15f;
  // Narration starts invisible and needs an alpha track to be seen.
  label.color.a = 0;
  return label;
}

engine::SpriteRenderer& AddShape(Node& parent, const std::string& name, const engine::Sprite& sprite, Color colour,
                                 Vec2 at, Vec2 size, int order) {
  Node& node = parent.CreateChild(name);
  node.SetLocalPosition({at.x, at.y, 0});
  auto& renderer = node.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = sprite;
  renderer.color = colour;
  renderer.sortingOrder = order;
  Vec2 natural = sprite.Size();
  // Scale is wanted size over natural size: a sprite 2 units wide asked to be 3 gets 1.5. An empty
  // sprite keeps its scale, which avoids a division by zero.
  if (natural.x > 0 && natural.y > 0) node.SetLocalScale({size.x / natural.x, size.y / natural.y, 1});
  return renderer;
}

std::vector<engine::Keyframe<float>> Pulse(float start, float in, float end, float out, float peak) {
  // Pulse(1, 0.7, 5.2, 0.7) reaches its peak at 1.7, holds it until 4.5 and is back at 0 by 5.2.
  // `in` and `out` together must fit between `start` and `end`, or the keys fall out of time
  // order.
  return {{start, 0, engine::Ease::InOutSine}, {start + in, peak}, {end - out, peak, engine::Ease::InOutSine}, {end, 0}};
}

std::vector<engine::Keyframe<Vec3>> Hops(float start, float end, Vec2 from, Vec2 to, float step, float height) {
  std::vector<engine::Keyframe<Vec3>> keys;
  // Two halves make one hop: 1.6 seconds at a step of 0.4 give 8 halves and so 9 keys, 0.2 seconds
  // apart, with the odd ones raised. At least one half is kept, so the division below has no zero
  // divisor.
  const int halves = std::max(1, static_cast<int>(std::lround((end - start) / step * 2)));
  for (int i = 0; i <= halves; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(halves);
    Vec2 at = engine::Lerp(from, to, t);
    bool bUp = i % 2 == 1;
    keys.push_back({start + (end - start) * t, {at.x, at.y + (bUp ? height : 0), 0},
                    bUp ? engine::Ease::InQuad : engine::Ease::OutQuad});
  }
  return keys;
}

void AnimateAlpha(engine::AnimationClip& clip, engine::UiGraphic& graphic, std::vector<engine::Keyframe<float>> keys) {
  engine::Handle<engine::UiGraphic> target(graphic);
  // The graphic is not below the set, so the setter ignores the node it is passed and writes
  // through the handle, doing nothing once the graphic is gone.
  clip.Custom<float>("", std::move(keys), [target](Node&, const float& alpha) {
    if (target) target->color.a = alpha;
  });
}

void AnimateSpriteAlpha(engine::AnimationClip& clip, const std::string& path, std::vector<engine::Keyframe<float>> keys) {
  clip.Custom<float>(path, std::move(keys), [](Node& node, const float& alpha) {
    // Changes the renderer of this one node and not those of its children, so a figure made of
    // several sprites needs a track for each.
    if (auto* renderer = node.GetComponent<engine::SpriteRenderer>()) renderer->color.a = alpha;
  });
}

}  // namespace pixeltale::story_stage
