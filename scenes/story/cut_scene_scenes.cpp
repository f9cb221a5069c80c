#include "scenes/story/cut_scene_scenes.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/shape_sprites.h"
#include "game/story/cut_scene.h"
#include "scenes/story/cut_scene_frame.h"

namespace pixeltale {

namespace {

using engine::Color;
using engine::Ease;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
using story_stage::Call;
using story_stage::Hops;

constexpr Color kLampLight = Color::FromHex(0xFFD27AFF);

template <typename Scene>
CutScene& Add(Node& node) {
  return node.AddComponent<Scene>();
}

Vec3 At(Vec2 p) { return {p.x, p.y, 0}; }

// A soft light that a timeline brightens: lamps, the glow of magic.
void AddLight(Node& set, const std::string& name, Vec2 at, float size, Color colour, int order) {
  story_stage::AddShape(set, name, engine::ShapeSprites::SoftCircle(128), colour.WithAlpha(0), at, {size, size}, order);
}

// The sky is watched by one falling star while the camera goes down.
void ShootingStar(Node& set, engine::AnimationClip& clip, Vec2 from, Vec2 to, float start) {
  Node& star = set.CreateChild("ShootingStar");
  story_stage::AddShape(star, "Trail", engine::ShapeSprites::VerticalGradient(Color::FromHex(0xFFF6C8FF),
                                                                              Color::FromHex(0xFFF6C800)),
                        Color::White(), {0, 0.7f}, {0.08f, 1.4f}, 2);
  story_stage::AddShape(star, "Head", engine::ShapeSprites::SoftCircle(64), Color::FromHex(0xFFF8DDFF), {0, 0},
                        {0.32f, 0.32f}, 3);
  float degrees = std::atan2(to.x - from.x, -(to.y - from.y)) * 180 / 3.14159265f;
  star.SetLocalRotation(-degrees);
  clip.Position("ShootingStar", {{start, At(from), Ease::InQuad}, {start + 1.1f, At(to)}});
  clip.Active("ShootingStar", {{0, false}, {start, true}, {start + 1.1f, false}});
}

}  // namespace

// The girl, lost in the night forest, finds the way home: the camera comes down from the moon
// to her house as she runs up the path, and her window lights up when she is in.
void BuildCutScene1(engine::World& world) {
  constexpr float kLength = 9.5f;
  auto frame = story_stage::BeginCutScene(world, "CutScene1", &Add<CutScene1>, kLength);
  auto& stage = frame.stage;
  auto& scene = *stage.set->GetComponent<CutScene1>();
  auto& clip = *frame.clip;
  const Vec2 house = story_stage::SpotOr(stage, "House", {1.2f, -11.3f});
  const Vec2 path[] = {{-4.6f, -15.1f}, {-1.2f, -13.4f}, {0.4f, -12.3f}, {house.x - 0.2f, house.y + 0.05f}};

  ShootingStar(*stage.set, clip, {1.8f, 5.4f}, {-3.2f, 2.2f}, 0.3f);
  AddLight(*stage.set, "HomeLight", {house.x, house.y + 1.0f}, 3.2f, kLampLight, 40);
  Node& girl = story_stage::Cast(stage, "Girl", 1.35f, path[0]);
  story_stage::SetSorting(girl, 50);

  clip.Event(0.6f, Call(&CutScene1::MoveCameraPosDown, 3.6f));
  clip.Event(1.6f, Call(&CutScene1::PlaySFXLoop, std::string("Run")));
  std::vector<engine::Keyframe<Vec3>> run;
  const float legs[] = {1.6f, 3.4f, 4.7f, 5.9f};
  for (int i = 0; i < 3; ++i) {
    auto hops = Hops(legs[i], legs[i + 1], path[i], path[i + 1], 0.28f, 0.14f);
    run.insert(run.end(), hops.begin() + (i ? 1 : 0), hops.end());
  }
  clip.Position("Girl", run);
  clip.Rotation("Girl/Body", {{1.6f, 0}, {1.8f, -9}, {5.7f, -9}, {5.9f, 0}});
  clip.Event(5.9f, Call(&CutScene1::StopSFX, std::string("Run")));
  clip.Event(6.0f, Call(&CutScene1::PlaySFXOnce, std::string("Foot")));
  // In at the door: she grows smaller and is gone, and the house's light comes on.
  clip.Scale("Girl", {{6.1f, {1, 1, 1}, Ease::InQuad}, {6.6f, {0.7f, 0.7f, 1}}});
  clip.Active("Girl", {{0, true}, {6.6f, false}});
  story_stage::AnimateSpriteAlpha(clip, "HomeLight", {{6.6f, 0, Ease::OutQuad}, {7.1f, 0.85f}, {7.6f, 0.65f}});
  clip.Event(8.2f, Call(&CutScene1::MoveNextScene));

  story_stage::FinishCutScene(frame, scene, [](CutScene& c) { static_cast<CutScene1&>(c).SkipButton(); });
}

// Across the garden by candle light: from the girl's lit window to the great tree, where the
// bluebird wakes and flies off towards her window.
void BuildCutScene2(engine::World& world) {
  constexpr float kLength = 9.6f;
  auto frame = story_stage::BeginCutScene(world, "CutScene2", &Add<CutScene2>, kLength);
  auto& stage = frame.stage;
  auto& scene = *stage.set->GetComponent<CutScene2>();
  auto& clip = *frame.clip;
  const Vec2 window = story_stage::SpotOr(stage, "Window", {6.4f, 0.6f});
  const Vec2 tree = story_stage::SpotOr(stage, "Tree", {-5.2f, 0.8f});

  // The house and the tree stand behind the ground and drift with the camera; what belongs to
  // them goes with them.
  Node& middle = story_stage::LayerProps(stage, "Middle");
  const std::string place = middle.Parent() ? "Backdrop/Middle/Props/" : "";
  // The girl and her bear at the candle-lit window, dark against its light.
  AddLight(middle, "Candle", window + Vec2{0, 1.2f}, 3.4f, kLampLight, 40);
  const struct {
    const char* name;
    float height;
    Vec2 at;
  } watchers[] = {{"Girl", 1.5f, {window.x - 0.45f, window.y - 0.05f}}, {"Bear", 0.7f, {window.x + 0.5f, window.y}}};
  for (const auto& watcher : watchers) {
    Node& figure = story_stage::Cast(middle, watcher.name, watcher.height, watcher.at);
    story_stage::SetSorting(figure, 41);
    if (Node* shadow = figure.Find("Shadow")) shadow->SetActive(false);
    for (auto* renderer : figure.GetComponentsInChildren<engine::SpriteRenderer>(true))
      renderer->color = Color::FromHex(0x2E2444E6);
  }
  std::vector<engine::Keyframe<float>> flicker;
  for (int i = 0; i <= 24; ++i) flicker.push_back({i * 0.4f, i % 3 == 0 ? 0.55f : (i % 3 == 1 ? 0.7f : 0.62f), Ease::InOutSine});
  story_stage::AnimateSpriteAlpha(clip, place + "Candle", flicker);

  const Vec2 perch{tree.x + 0.9f, tree.y + 0.3f};
  AddLight(middle, "BirdGlow", perch + Vec2{0, 0.35f}, 1.6f, Color::FromHex(0x9FD4FFFF), 45);
  Node& bird = story_stage::Cast(middle, "Bluebird", 0.9f, perch, true);
  story_stage::SetSorting(bird, 50);
  if (Node* shadow = bird.Find("Shadow")) shadow->SetActive(false);

  clip.Event(0.8f, Call(&CutScene2::MoveCameraPosToLeft, 4.6f));
  // Awake: the bird brightens, hops on its branch, and is off with a beat of its wings.
  story_stage::AnimateSpriteAlpha(clip, place + "BirdGlow", {{5.0f, 0, Ease::InOutSine}, {5.8f, 0.8f}, {8.6f, 0.8f}});
  clip.Scale(place + "Bluebird/Body", {{5.6f, {1, 1, 1}, Ease::OutQuad}, {5.8f, {1.08f, 0.9f, 1}, Ease::OutBack},
                               {6.0f, {1, 1, 1}}, {6.3f, {1, 1, 1}, Ease::OutQuad}, {6.45f, {1.1f, 0.88f, 1}},
                               {6.6f, {1, 1, 1}}});
  clip.Event(6.7f, Call(&CutScene2::PlaySFXOnce, std::string("Whip")));
  const Vec3 start = At(perch);
  clip.Position(place + "Bluebird", {{6.7f, start, Ease::OutSine}, {7.4f, start + Vec3{1.2f, 1.8f, 0}, Ease::InOutSine},
                             {8.2f, start + Vec3{3.0f, 2.4f, 0}, Ease::InSine}, {9.0f, start + Vec3{6.5f, 3.4f, 0}}});
  clip.Position(place + "BirdGlow", {{6.7f, start + Vec3{0, 0.35f, 0}, Ease::OutSine},
                             {7.4f, start + Vec3{1.2f, 2.15f, 0}, Ease::InOutSine},
                             {8.2f, start + Vec3{3.0f, 2.75f, 0}, Ease::InSine}, {9.0f, start + Vec3{6.5f, 3.75f, 0}}});
  clip.Scale(place + "Bluebird", {{6.7f, {-1, 1, 1}}, {6.71f, {1, 1, 1}}});
  std::vector<engine::Keyframe<float>> wings;
  for (int i = 0; i < 12; ++i) wings.push_back({6.7f + 0.12f * i, i % 2 ? -18.0f : 12.0f, Ease::InOutSine});
  clip.Rotation(place + "Bluebird/Body", wings);
  clip.Event(8.8f, Call(&CutScene2::MoveNextScene));

  story_stage::FinishCutScene(frame, scene, [](CutScene& c) { static_cast<CutScene2&>(c).SkipButton(); });
}

// The dream door opens, the girl steps out with the bluebird and walks the stones; the bird
// flies ahead and she runs after it into the forest.
void BuildCutScene3(engine::World& world) {
  constexpr float kLength = 10.6f;
  auto frame = story_stage::BeginCutScene(world, "CutScene3", &Add<CutScene3>, kLength);
  auto& stage = frame.stage;
  auto& scene = *stage.set->GetComponent<CutScene3>();
  auto& clip = *frame.clip;
  const Vec2 door = story_stage::SpotOr(stage, "Door", {5.4f, -4.2f});
  const Vec2 path = story_stage::SpotOr(stage, "Path", {0, -4.2f});
  const Vec2 forest = story_stage::SpotOr(stage, "Forest", {-5.6f, -4.2f});
  const Vec2 step{door.x - 0.4f, door.y - 0.5f};
  const Vec2 halt{path.x + 0.4f, path.y - 0.5f};
  const Vec2 away{forest.x - 2.2f, forest.y - 0.5f};

  AddLight(*stage.set, "DoorLight", {door.x, door.y + 1.3f}, 4.2f, Color::FromHex(0xFFF2B8FF), 40);
  Node& girl = story_stage::Cast(stage, "Girl", 1.9f, step);
  story_stage::SetSorting(girl, 50);
  Node& bird = story_stage::Cast(stage, "Bluebird", 0.5f, {step.x + 0.1f, step.y + 1.75f});
  story_stage::SetSorting(bird, 51);
  if (Node* shadow = bird.Find("Shadow")) shadow->SetActive(false);

  clip.Event(0.3f, Call(&CutScene3::PlaySFXOnce, std::string("Gear")));
  clip.Event(0.9f, Call(&CutScene3::PlaySFXOnce, std::string("Lever")));
  story_stage::AnimateSpriteAlpha(clip, "DoorLight", {{0.3f, 0, Ease::OutQuad}, {1.1f, 0.9f}, {2.4f, 0.45f}});
  // Out of the light: she appears in the doorway.
  clip.Scale("Girl", {{1.0f, {0.6f, 0.6f, 1}, Ease::OutBack}, {1.5f, {1, 1, 1}}});
  clip.Active("Girl", {{0, false}, {1.0f, true}});
  clip.Active("Bluebird", {{0, false}, {1.2f, true}});

  clip.Event(1.7f, Call(&CutScene3::MoveCameraPosToCenter, 3.2f));
  clip.Event(1.7f, Call(&CutScene3::PlaySFXLoop, std::string("Foot")));
  clip.Position("Girl", [&] {
    auto keys = Hops(1.7f, 4.9f, step, halt, 0.4f, 0.06f);
    auto run = Hops(6.5f, 9.6f, halt, away, 0.26f, 0.14f);
    keys.insert(keys.end(), run.begin(), run.end());
    return keys;
  }());
  clip.Event(4.9f, Call(&CutScene3::StopSFX, std::string("Foot")));
  // She stops; the bird leaves her shoulder, circles once and flies on to the forest.
  const Vec3 shoulder{0.1f, 1.75f, 0};
  std::vector<engine::Keyframe<Vec3>> flight{{1.7f, At(step) + shoulder}};
  for (const auto& key : Hops(1.7f, 4.9f, step, halt, 0.4f, 0.06f)) flight.push_back({key.time, key.value + shoulder});
  const Vec3 centre = At(halt) + Vec3{0, 2.6f, 0};
  for (int i = 0; i <= 8; ++i) {
    float a = 3.14159265f * 2 * i / 8 - 1.5708f;
    flight.push_back({5.2f + 0.15f * i, centre + Vec3{std::cos(a) * 1.1f, std::sin(a) * 0.6f + 0.6f, 0}, Ease::InOutSine});
  }
  flight.push_back({9.4f, At(away) + Vec3{-1.5f, 3.4f, 0}});
  clip.Position("Bluebird", flight);
  clip.Scale("Bluebird", {{0, {1, 1, 1}}, {6.4f, {1, 1, 1}}, {6.41f, {-1, 1, 1}}});
  clip.Scale("Girl/Body", {{4.9f, {1, 1, 1}}, {6.3f, {1, 1, 1}}, {6.31f, {-1, 1, 1}}});
  clip.Event(6.4f, Call(&CutScene3::MoveCameraPosToLeft, 3.2f));
  clip.Event(6.5f, Call(&CutScene3::PlaySFXLoop, std::string("Run")));
  clip.Event(9.6f, Call(&CutScene3::StopSFX, std::string("Run")));
  clip.Event(9.9f, Call(&CutScene3::MoveNextScene));

  story_stage::FinishCutScene(frame, scene, nullptr);
}

}  // namespace pixeltale
