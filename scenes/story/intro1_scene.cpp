#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/story/intro1.h"
#include "game/story/intro_lines.h"
#include "scenes/common/procedural_images.h"
#include "scenes/story/cut_scene_stage.h"
#include "scenes/story/intro_scenes.h"
#include "scenes/story/intro_title_card.h"

namespace pixeltale {

namespace {

using engine::Color;
using engine::Ease;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
using story_stage::Pulse;

// When the narration's events fire: each line is on screen for 4 s (the last for 3 s), with a
// short breath between lines; the title card follows the last one. About 35 s in all.
constexpr float kEventTimes[] = {0.8f, 5.0f, 9.2f, 13.4f, 17.6f, 21.8f, 26.0f, 29.4f};
constexpr float kLength = 36;
// The sinking into sleep: the camera goes down one screen into the dream below the room.
constexpr float kSinkStart = 18.6f, kSinkEnd = 28.6f;
constexpr float kDreamDepth = -14.6f;

// Where the girl lies: her feet under the blanket, her head on the pillow.
constexpr Vec2 kBedFeet{2.3f, -3.27f};
constexpr Color kBlanket = Color::FromHex(0x1D89D8FF);
constexpr Color kBlanketFold = Color::FromHex(0x7FC3F2FF);
constexpr Color kShadowTint = Color::FromHex(0x8A7FC0FF);  // the monsters as the dark shows them
constexpr Color kDreamTop = Color::FromHex(0x0A0C2AFF);
constexpr Color kDreamLow = Color::FromHex(0x35246EFF);

// The girl in bed, her head on the pillow, under a blanket of the bed's own blue, her teddy bear
// beside her.
Node& GirlInBed(story_stage::Stage& stage) {
  Node& girl = story_stage::Cast(stage, "Girl", 1.85f, {kBedFeet.x, kBedFeet.y});
  girl.SetLocalRotation(90);
  if (Node* shadow = girl.Find("Shadow")) shadow->SetActive(false);
  Node& blanket = stage.set->CreateChild("Blanket");
  blanket.SetLocalPosition({2.63f, -3.36f, 0});
  story_stage::AddShape(blanket, "Cover", engine::ShapeSprites::RoundedRect(128, 64, 28).sprite, kBlanket, {0, 0},
                        {3.0f, 0.96f}, 5);
  story_stage::AddShape(blanket, "Fold", engine::ShapeSprites::RoundedRect(64, 64, 24).sprite, kBlanketFold,
                        {-1.3f, 0.02f}, {0.46f, 0.98f}, 6);
  Node& bear = story_stage::Cast(stage, "Bear", 0.8f, {3.3f, -2.92f});
  story_stage::SetSorting(bear, 7);
  if (Node* shadow = bear.Find("Shadow")) shadow->SetActive(false);
  return girl;
}

// The shapes the dark takes for a frightened child: they stay clear until the third line.
std::vector<engine::Handle<engine::SpriteRenderer>> Monsters(story_stage::Stage& stage) {
  struct Place {
    const char* name;
    float height;
    Vec2 at;
    bool bFaceLeft;
  };
  const Place places[] = {{"Nightmare", 2.3f, {-2.6f, -4.5f}, false},
                          {"Ghost", 1.7f, {-0.9f, 1.6f}, false},
                          {"Bat", 1.0f, {0.9f, 4.4f}, false},
                          {"Bat", 0.8f, {3.1f, 3.4f}, true}};
  Node& group = stage.set->CreateChild("Monsters");
  std::vector<engine::Handle<engine::SpriteRenderer>> renderers;
  int index = 0;
  for (const Place& place : places) {
    Node& figure = story_art::BuildCharacter(group, place.name, place.height, stage.set->GetWorld().GetServices().resources);
    figure.SetName(std::string(place.name) + std::to_string(index++));
    figure.SetLocalPosition({place.at.x, place.at.y, 0});
    if (place.bFaceLeft) figure.SetLocalScale({-1, 1, 1});
    if (Node* shadow = figure.Find("Shadow")) shadow->SetActive(false);
    for (auto* renderer : figure.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
      renderer->color = kShadowTint.WithAlpha(0);
      renderers.emplace_back(renderer);
    }
  }
  return renderers;
}

// What she fears, in a thought above her pillow: the horned shadow.
Node& SpeechBubble(story_stage::Stage& stage) {
  Node& holder = stage.set->CreateChild("BubbleHolder");
  holder.SetLocalPosition({1.75f, -1.25f, 0});
  Node& bubble = holder.CreateChild("Bubble");
  const Color cloud = Color::FromHex(0xF4F1FFF0);
  const engine::Sprite disc = engine::ShapeSprites::Circle(128);
  const struct {
    Vec2 at;
    float size;
  } puffs[] = {{{0, 0}, 2.1f}, {{-0.9f, -0.3f}, 1.3f}, {{0.95f, -0.25f}, 1.4f}, {{-0.4f, 0.75f}, 1.2f}, {{0.5f, 0.7f}, 1.25f},
               {{-0.5f, -1.3f}, 0.42f}, {{-0.8f, -1.72f}, 0.26f}};
  int i = 0;
  for (const auto& puff : puffs)
    story_stage::AddShape(bubble, "Puff" + std::to_string(i++), disc, cloud, puff.at, {puff.size, puff.size}, 20);
  Node& fear = story_art::BuildCharacter(bubble, "Nightmare", 1.5f, stage.set->GetWorld().GetServices().resources);
  fear.SetLocalPosition({0, -0.72f, 0});
  if (Node* shadow = fear.Find("Shadow")) shadow->SetActive(false);
  story_stage::SetSorting(fear, 21);
  for (auto* renderer : fear.GetComponentsInChildren<engine::SpriteRenderer>(true))
    renderer->color = Color::FromHex(0x4A3F7AFF);
  bubble.SetLocalScale(0);
  return bubble;
}

// Below the room lies the dream she sinks into: a deepening sky with its own stars, where she
// drifts down asleep with her bear.
void Dream(story_stage::Stage& stage, engine::AnimationClip& clip) {
  Node& dream = stage.set->CreateChild("Dream");
  story_stage::AddShape(dream, "Dusk", engine::ShapeSprites::VerticalGradient(kDreamTop, kDreamTop.WithAlpha(0)),
                        Color::White(), {0, -7.8f}, {40, 3}, 30);
  story_stage::AddShape(dream, "Deep", engine::ShapeSprites::VerticalGradient(kDreamLow, kDreamTop), Color::White(),
                        {0, -17.3f}, {40, 16.1f}, 30);
  const engine::Sprite soft = engine::ShapeSprites::SoftCircle(64);
  Node& motes = dream.CreateChild("Motes");
  for (int i = 0; i < 70; ++i) {
    unsigned h = static_cast<unsigned>(i + 7) * 2654435761u;
    float x = -10 + 20 * static_cast<float>((h >> 8) % 1000) / 1000;
    float y = -26 + 18 * static_cast<float>((h >> 18) % 1000) / 1000;
    float size = 0.08f + 0.05f * static_cast<float>(h % 4);
    story_stage::AddShape(motes, "Mote" + std::to_string(i), soft, Color::FromHex(0xFFF1C8FF).WithAlpha(0.5f + 0.1f * (h % 4)),
                          {x, y}, {size, size}, 31);
  }
  clip.Position("Dream/Motes", {{kSinkStart - 1, {0, 0, 0}}, {kLength, {0, 7, 0}}});

  Node& sleeper = dream.CreateChild("Sleeper");
  story_stage::AddShape(sleeper, "Halo", soft, Color::FromHex(0xC9B8FF55), {0.2f, 1.1f}, {5.8f, 5.8f}, 32);
  auto& resources = stage.set->GetWorld().GetServices().resources;
  Node& girl = story_art::BuildCharacter(sleeper, "Girl", 2.6f, resources);
  girl.SetLocalPosition({-1.1f, 1.1f, 0});
  girl.SetLocalRotation(-90);
  Node& bear = story_art::BuildCharacter(sleeper, "Bear", 1.3f, resources);
  bear.SetLocalPosition({0.6f, 0.6f, 0});
  bear.SetLocalRotation(-20);
  for (Node* figure : {&girl, &bear}) {
    if (Node* shadow = figure->Find("Shadow")) shadow->SetActive(false);
    if (Node* lids = figure->Find("Body/Lids")) lids->SetActive(true);
    story_stage::SetSorting(*figure, 33);
  }
  clip.Position("Dream/Sleeper", {{kSinkStart, {0.6f, -10.5f, 0}, Ease::OutSine}, {kLength, {-0.1f, -18.4f, 0}}});
  clip.Rotation("Dream/Sleeper", {{kSinkStart, 8, Ease::InOutSine}, {kSinkEnd, -6, Ease::InOutSine}, {kLength, 2}});
}

std::shared_ptr<engine::AnimationClip> Timeline(story_stage::Stage& stage, engine::Camera& camera, engine::UiImage& cover) {
  auto clip = std::make_shared<engine::AnimationClip>(kLength);
  using story_stage::Call;
  void (Intro1::*events[])() = {&Intro1::Event1, &Intro1::Event2, &Intro1::Event3, &Intro1::Event4,
                                &Intro1::Event5, &Intro1::Event6, &Intro1::Event7, &Intro1::Event8};
  for (size_t i = 0; i < std::size(events); ++i) clip->Event(kEventTimes[i], Call(events[i]));

  // The room comes out of the dark; at the end the dark closes again behind the title card.
  story_stage::AnimateAlpha(*clip, cover, {{0, 1, Ease::InOutSine}, {1.4f, 0}, {31.6f, 0}, {32.6f, 1}});
  // The view drifts from the rainy window to the bed, then sinks into the dream.
  engine::Handle<engine::Camera> view(camera);
  clip->Custom<Vec2>("", {{0, {-0.9f, 0}, Ease::InOutSine}, {9.0f, {0.5f, 0}}, {kSinkStart, {0.5f, 0}, Ease::InOutSine},
                          {kSinkEnd, {0.2f, kDreamDepth}}},
                     [view](Node&, const Vec2& at) {
                       if (!view) return;
                       Vec3 p = view->GetNode().LocalPosition();
                       view->GetNode().SetLocalPosition({at.x, at.y, p.z});
                     });
  // Thunder: the lightning lights the room up.
  story_stage::AnimateSpriteAlpha(*clip, "Flash", {{0, 0}, {5.5f, 0}, {5.58f, 0.75f}, {5.75f, 0.1f}, {5.85f, 0.55f},
                                                   {6.4f, 0}, {7.7f, 0}, {7.78f, 0.6f}, {8.3f, 0}, {12.3f, 0},
                                                   {12.38f, 0.5f}, {12.9f, 0}});
  // The girl blinks, flinches at the thunder, hides and trembles, prays with her eyes shut and
  // falls asleep.
  clip->Active("Girl/Body/Lids", {{0, false}, {3.1f, true}, {3.25f, false}, {7.2f, true}, {7.35f, false},
                                  {15.3f, true}});
  const Vec3 rest{kBedFeet.x, kBedFeet.y, 0};
  std::vector<engine::Keyframe<Vec3>> shiver{{0, rest}, {5.55f, rest}};
  for (int i = 0; i < 6; ++i) shiver.push_back({5.6f + 0.06f * i, rest + Vec3{i % 2 ? 0.05f : -0.05f, 0.02f, 0}});
  shiver.push_back({6.0f, rest});
  for (int i = 0; i < 40; ++i) shiver.push_back({9.6f + 0.09f * i, rest + Vec3{i % 2 ? 0.025f : -0.025f, i % 2 ? 0.01f : 0, 0}});
  shiver.push_back({13.4f, rest});
  clip->Position("Girl", shiver);
  clip->Position("Blanket", {{9.2f, {2.63f, -3.36f, 0}, Ease::OutBack}, {9.8f, {2.4f, -3.27f, 0}},
                             {13.6f, {2.4f, -3.27f, 0}, Ease::InOutSine}, {14.4f, {2.63f, -3.36f, 0}}});
  clip->Scale("Blanket", {{9.2f, {1, 1, 1}, Ease::OutBack}, {9.8f, {1.12f, 1.25f, 1}},
                          {13.6f, {1.12f, 1.25f, 1}, Ease::InOutSine}, {14.4f, {1, 1, 1}}});
  // The thought bursts when she starts to pray; a warm glow stays with her instead.
  clip->Scale("BubbleHolder", {{13.5f, {1, 1, 1}, Ease::InBack}, {13.85f, {0, 0, 1}}});
  story_stage::AnimateSpriteAlpha(*clip, "Hope", Pulse(13.8f, 1.6f, 19.5f, 1.5f, 0.55f));
  // Asleep, the room and its shadows go dark.
  story_stage::AnimateSpriteAlpha(*clip, "Night", {{17.6f, 0, Ease::InOutSine}, {19.6f, 0.78f}});
  Dream(stage, *clip);
  return clip;
}

}  // namespace

void BuildIntro1Scene(engine::World& world) {
  story_stage::Stage stage = story_stage::BuildStage(world, "Intro1", "Intro1");
  auto& intro = stage.set->AddComponent<Intro1>();
  GirlInBed(stage);
  intro.monsters = Monsters(stage);
  intro.speechBubble = &SpeechBubble(stage);
  story_stage::AddShape(*stage.set, "Hope", engine::ShapeSprites::SoftCircle(128), Color::FromHex(0xFFE6A8FF).WithAlpha(0),
                        {1.35f, -3.35f}, {4.0f, 3.0f}, 4);
  story_stage::AddShape(*stage.set, "Night", engine::Sprite::FromImage(art::SolidPixel(), 1),
                        kDreamTop.WithAlpha(0), {0, -4}, {40, 23}, 25);
  story_stage::AddShape(*stage.set, "Flash", engine::Sprite::FromImage(art::SolidPixel(), 1),
                        Color::FromHex(0xE8ECFF00), {0, 0}, {40, 20}, 40);

  engine::Label& line = story_stage::AddNarration(*stage.canvas.safeArea, "Text", {0.5f, 0.5f}, {0, 100}, 960, 62);
  // The lines stand on their home height and a longer one grows upwards, clear of the girl's
  // thought bubble under them.
  line.GetNode().GetComponent<engine::UiRect>()->SetPivot({0.5f, 0});
  line.alignment = engine::TextAlignment::LowerCenter;
  line.text = PrologueLines()[0].en;
  intro.text = &line;
  engine::UiImage& cover = story_stage::AddCover(stage, Color::Black());
  intro.splashImage = &BuildTitleCard(*stage.canvas.canvas);

  auto& timeline = stage.set->AddComponent<engine::Animator>();
  timeline.AddState("Prologue", Timeline(stage, *stage.camera, cover));
}

}  // namespace pixeltale
