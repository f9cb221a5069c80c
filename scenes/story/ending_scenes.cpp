/*
 * Stages the two endings as timelines of 25 seconds that run without input. BeginEnding makes the
 * stage and a clip that already holds the narration, the closing card and the return to the
 * previous scene; each builder then adds its cast and their motion to that clip, and FinishEnding
 * hands it to an animator waiting for "Start" under a white cover. The clip's sound and scene
 * calls go to the AnimationEvent that FinishEnding puts on the set, so a builder has to end with
 * it. Tracks address figures by node name, and a renamed figure needs its paths changed too.
 */
#include "scenes/story/ending_scenes.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/ui_image.h"
#include "game/story/animation_event.h"
#include "game/story/ending.h"
#include "game/ui/localized_text.h"
#include "scenes/story/cut_scene_stage.h"
#include "scenes/story/ending_texts.h"

namespace pixeltale {

namespace {

using engine::Color;
using engine::Ease;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
using story_stage::Call;

// Four lines of about four seconds each, then the closing card, then back to the episode.
constexpr float kLineStarts[] = {1.0f, 5.6f, 10.2f, 14.8f};
// Line starts are 4.6 seconds apart, so 0.4 seconds stay empty between two lines: the first is
// gone at 5.2 and the second begins at 5.6. The last is gone at 19.0, just before the card.
constexpr float kLineSeconds = 4.2f;
constexpr float kEndCard = 19.4f;
// The card is fully in at 20.6, which leaves three seconds to read it.
constexpr float kLeave = 23.6f;
// Runs 1.4 seconds past kLeave, so the picture still has a timeline while the scene is being left.
constexpr float kLength = 25;

struct EndingParts {
  story_stage::Stage stage;
  std::shared_ptr<engine::AnimationClip> clip;
};

engine::Label& LocalizedNarration(Node& parent, const std::string& name, const LocalizedText& text, Vec2 anchor,
                                  Vec2 position, float fontSize) {
  // The label is made without words; they come from the LocalizedLabel, which holds the text in
  // its languages and the label to write to.
  engine::Label& label = story_stage::AddNarration(parent, name, anchor, position, 940, fontSize);
  auto& localized = label.GetNode().AddComponent<LocalizedLabel>();
  localized.text = text;
  localized.label = &label;
  return label;
}

// `anchor`: where on the screen the lines stand, clear of the scene's picture.
EndingParts BeginEnding(engine::World& world, const std::string& scene, const std::array<LocalizedText, 4>& lines,
                        Vec2 anchor, float below) {
  EndingParts parts{story_stage::BuildStage(world, scene, "Timeline"), std::make_shared<engine::AnimationClip>(kLength)};
  auto& clip = *parts.clip;
  for (size_t i = 0; i < lines.size(); ++i) {
    engine::Label& label = LocalizedNarration(*parts.stage.canvas.safeArea, "Line" + std::to_string(i + 1), lines[i],
                                              anchor, {0, -below}, 56);
    story_stage::AnimateAlpha(clip, label, story_stage::Pulse(kLineStarts[i], 0.7f, kLineStarts[i] + kLineSeconds, 0.7f));
  }
  engine::Label& end = LocalizedNarration(*parts.stage.canvas.safeArea, "TheEnd", TheEnd(), anchor, {0, -below - 30}, 110);
  // No key takes the card out again: it stays until the scene is left.
  story_stage::AnimateAlpha(clip, end, {{kEndCard, 0, Ease::InOutSine}, {kEndCard + 1.2f, 1}});
  clip.Event(kEndCard, Call(&AnimationEvent::PlaySFXOnce, std::string("GetIllust")));
  clip.Event(kLeave, Call(&AnimationEvent::MovePrevScene));
  return parts;
}

void FinishEnding(EndingParts& parts) {
  auto& stage = parts.stage;
  auto& animator = stage.set->AddComponent<engine::Animator>();
  animator.AddState("Wait", nullptr);
  animator.AddState("Play", parts.clip);
  animator.AddTransition("Wait", "Play").OnTrigger("Start");
  animator.SetEnabled(false);
  // Has to sit on the set beside the animator, since the clip's calls look for it on the node they
  // are given and are skipped without it.
  auto& events = stage.set->AddComponent<AnimationEvent>();
  // From white and back to white: the episode it returns to fades in from white.
  engine::UiImage& cover = story_stage::AddCover(stage, Color::White());
  // The events and the Ending component share this one cover, so the fade in and the fade out work
  // on the same image.
  events._fadeImage = &cover;
  auto& ending = stage.set->GetWorld().CreateNode("Ending").AddComponent<Ending>();
  ending.fadeImage = &cover;
  ending.animator = &animator;
}

// A figure that floats and bobs in place over the clip.
void Bob(engine::AnimationClip& clip, const std::string& path, Vec2 at, float height, float period, float from, float to) {
  std::vector<engine::Keyframe<Vec3>> keys;
  // One key per half period, low and high in turn: a period of 2.4 gives low at 0, high at 1.2,
  // low at 2.4. The small tolerance keeps a key due exactly at `to` despite rounding in the
  // running sum, and lround protects the low and high order from the same drift.
  for (float t = from; t <= to + 0.001f; t += period / 2)
    keys.push_back({t, {at.x, at.y + (static_cast<int>(std::lround((t - from) / (period / 2))) % 2 ? height : 0), 0},
                    Ease::InOutSine});
  // The keys are whole positions, not offsets, so `at` must be the place where the figure was set
  // down, or it jumps there.
  clip.Position(path, keys);
}

void Glow(Node& set, const std::string& name, Vec2 at, float size, Color colour, int order) {
  story_stage::AddShape(set, name, engine::ShapeSprites::SoftCircle(128), colour, at, {size, size}, order);
}

}  // namespace

void BuildEndingScene(engine::World& world) {
  EndingParts parts = BeginEnding(world, "Ending", EndingLines(), {0.5f, 1}, 330);
  auto& stage = parts.stage;
  auto& clip = *parts.clip;
  const Vec2 centre = story_stage::SpotOr(stage, "Centre", {0, -4.2f});
  const Vec2 girlAt{centre.x - 0.9f, centre.y - 0.4f};
  const Vec2 bearAt{centre.x + 0.8f, centre.y - 0.5f};

  // Orders run from back to front: this glow at 5, the watcher in the sky at 10, and the cast from
  // 50 to 53.
  Glow(*stage.set, "Morning", {0, 0.6f}, 9, Color::FromHex(0xFFE9B066), 5);
  Node& girl = story_stage::Cast(stage, "Girl", 2.5f, girlAt);
  story_stage::SetSorting(girl, 50);
  Node& bear = story_stage::Cast(stage, "Bear", 1.3f, bearAt);
  story_stage::SetSorting(bear, 51);
  Node& bird = story_stage::Cast(stage, "Bluebird", 0.7f, {6, 2});
  story_stage::SetSorting(bird, 52);
  if (Node* shadow = bird.Find("Shadow")) shadow->SetActive(false);
  for (int i = 0; i < 2; ++i) {
    Node& butterfly = story_stage::Cast(stage, "Butterfly", 0.55f, {0, 0});
    // Both are built as "Butterfly", the name that selects the character, and renamed afterwards
    // so that each has a path of its own for the tracks below.
    butterfly.SetName("Butterfly" + std::to_string(i));
    story_stage::SetSorting(butterfly, 53);
    if (Node* shadow = butterfly.Find("Shadow")) shadow->SetActive(false);
  }
  Node& watcher = story_stage::Cast(stage, "Wizard", 2.4f, {2.6f, 2.2f}, true);
  story_stage::SetSorting(watcher, 10);
  if (Node* shadow = watcher.Find("Shadow")) shadow->SetActive(false);
  // The watcher starts fully transparent. The clip brings back just the body and its glow, so any
  // other sprite of the figure stays unseen.
  for (auto* renderer : watcher.GetComponentsInChildren<engine::SpriteRenderer>(true)) renderer->color.a = 0;

  // The morning brightens; she wakes, rubs the sleep away with a stretch and smiles at her bear.
  story_stage::AnimateSpriteAlpha(clip, "Morning", {{0, 0.2f, Ease::InOutSine}, {6, 0.5f}, {kLength, 0.45f}});
  // Shown lids are closed eyes: she sleeps until 2.4, then blinks for 0.15 seconds at 8 and at 16.
  clip.Active("Girl/Body/Lids", {{0, true}, {2.4f, false}, {8.0f, true}, {8.15f, false}, {16.0f, true}, {16.15f, false}});
  clip.Scale("Girl/Body", {{2.6f, {1, 1, 1}, Ease::InOutSine}, {3.4f, {0.95f, 1.08f, 1}, Ease::InOutSine},
                           {4.2f, {1, 1, 1}}});
  clip.Rotation("Girl/Body", {{4.2f, 0, Ease::InOutSine}, {4.8f, -6, Ease::InOutSine}, {5.4f, 4, Ease::InOutSine},
                              {6.0f, 0}});
  clip.Rotation("Bear/Body", {{5.4f, 0, Ease::InOutSine}, {6.0f, 8, Ease::InOutSine}, {6.6f, 0}});
  // The bluebird flies in and settles on her head, then sings.
  clip.Event(6.6f, Call(&AnimationEvent::PlaySFXOnce, std::string("Whip")));
  // Just under the girl's height of 2.5, measured from her feet; a change to her height has to be
  // carried over here.
  const Vec3 head{girlAt.x + 0.05f, girlAt.y + 2.45f, 0};
  clip.Position("Bluebird", {{6.6f, {6, 2.6f, 0}, Ease::OutSine}, {7.6f, {2.2f, 1.2f, 0}, Ease::InOutSine},
                             {8.6f, head + Vec3{0.5f, 0.6f, 0}, Ease::OutQuad}, {9.0f, head}});
  // The bird was cast unturned, so this track mirrors it from the start. The two keys 0.01 seconds
  // apart make the turn a flip; spread further, the bird would visibly shrink to a line and widen
  // again.
  clip.Scale("Bluebird", {{0, {-1, 1, 1}}, {8.7f, {-1, 1, 1}}, {8.71f, {1, 1, 1}}});
  std::vector<engine::Keyframe<Vec3>> song;
  // Begins after the landing at 9.0. The swelling is on the body because the scale of the bird's
  // root already carries its facing.
  for (int i = 0; i < 10; ++i) song.push_back({9.4f + 0.25f * i, i % 2 ? Vec3{1.1f, 0.92f, 1} : Vec3{1, 1, 1}, Ease::InOutSine});
  clip.Scale("Bluebird/Body", song);
  // Butterflies dance across the flowers.
  for (int i = 0; i < 2; ++i) {
    std::vector<engine::Keyframe<Vec3>> dance;
    for (int k = 0; k <= 20; ++k) {
      float t = k * 1.2f;
      // The two cross the picture in opposite directions, 0.42 per key: the first from -4.8 to 3.6
      // and the second from 4.6 to -3.8, both over 24 seconds. The `i` in the height shifts the
      // second one's wave and sets it 0.8 lower.
      float x = (i ? 4.6f : -4.8f) + (i ? -1 : 1) * 0.42f * k;
      dance.push_back({t, {x, -1.8f + std::sin(k * 1.3f + i) * 0.9f - i * 0.8f, 0}, Ease::InOutSine});
    }
    clip.Position("Butterfly" + std::to_string(i), dance);
    std::vector<engine::Keyframe<Vec3>> flap;
    // Narrowing the body to 0.55 and back reads as a wing beat, while the root stays free for the
    // dance.
    for (int k = 0; k < 80; ++k) flap.push_back({k * 0.3f, {k % 2 ? 0.55f : 1.0f, 1, 1}});
    clip.Scale("Butterfly" + std::to_string(i) + "/Body", flap);
  }
  // The watcher of dreams smiles down from the sky, and is gone with the last words.
  story_stage::AnimateSpriteAlpha(clip, "Wizard/Body", story_stage::Pulse(10.6f, 1.6f, 20.0f, 1.6f, 0.7f));
  // Same times as the body's track, so the two appear and vanish together: in by 12.2, fading from
  // 18.4, gone at 20.0.
  story_stage::AnimateSpriteAlpha(clip, "Wizard/Body/Glow", story_stage::Pulse(10.6f, 1.6f, 20.0f, 1.6f, 0.8f));
  Bob(clip, "Wizard", {2.6f, 2.2f}, 0.25f, 2.4f, 0, kLength);
  FinishEnding(parts);
}

void BuildEnding2Scene(engine::World& world) {
  EndingParts parts = BeginEnding(world, "Ending2", Ending2Lines(), {0.5f, 0.55f}, 0);
  auto& stage = parts.stage;
  auto& clip = *parts.clip;
  const Vec2 centre = story_stage::SpotOr(stage, "Centre", {0, -4.2f});
  const Vec2 bearAt{centre.x - 0.2f, centre.y - 0.5f};
  const Vec2 guardianAt{centre.x - 2.5f, centre.y - 0.3f};
  const Vec2 cloudAt{centre.x + 2.4f, centre.y + 0.3f};

  // The colour's alpha is zero, so the light stays dark until its track raises it from 6.2 on.
  Glow(*stage.set, "Keeper", {bearAt.x, bearAt.y + 0.8f}, 3.2f, Color::FromHex(0xFFE7A000), 40);
  Node& guardian = story_stage::Cast(stage, "Wizard", 2.8f, guardianAt);
  story_stage::SetSorting(guardian, 50);
  Node& bear = story_stage::Cast(stage, "Bear", 1.5f, bearAt);
  story_stage::SetSorting(bear, 52);
  // The girl asleep on a cloud of dreams, guarded from now on.
  Node& cloud = stage.set->CreateChild("Cloud");
  cloud.SetLocalPosition({cloudAt.x, cloudAt.y, 0});
  const struct {
    Vec2 at;
    float size;
  } puffs[] = {{{0, 0}, 1.5f}, {{-0.9f, -0.15f}, 1.1f}, {{0.9f, -0.1f}, 1.2f}, {{-0.4f, 0.35f}, 1.0f}, {{0.45f, 0.3f}, 1.1f}};
  // Each puff is 1.3 times as wide as high, the first 1.95 by 1.5. All share order 45, one below
  // the girl's 46, so she lies in front of them.
  for (size_t i = 0; i < std::size(puffs); ++i)
    story_stage::AddShape(cloud, "Puff" + std::to_string(i), engine::ShapeSprites::Circle(128),
                          Color::FromHex(0xE9E4FFE8), puffs[i].at, {puffs[i].size * 1.3f, puffs[i].size}, 45);
  // Built below the cloud and not with the stage's Cast, so that the cloud's bobbing carries her
  // along; her position is relative to the cloud.
  Node& girl = story_art::BuildCharacter(cloud, "Girl", 1.9f, stage.set->GetWorld().GetServices().resources);
  girl.SetLocalPosition({0.95f, 0.35f, 0});
  girl.SetLocalRotation(90);
  story_stage::SetSorting(girl, 46);
  if (Node* shadow = girl.Find("Shadow")) shadow->SetActive(false);
  // No track of this scene touches her lids, so she sleeps to the end.
  if (Node* lids = girl.Find("Body/Lids")) lids->SetActive(true);
  Bob(clip, "Cloud", cloudAt, 0.18f, 3.0f, 0, kLength);

  // The guardian bows to the bear, whose light of courage shines; then the guardian fades into
  // the stars and the bear goes to sit by the sleeping girl.
  clip.Rotation("Wizard/Body", {{5.8f, 0, Ease::InOutSine}, {6.5f, -14, Ease::InOutSine}, {7.6f, -14, Ease::InOutSine},
                                {8.3f, 0}});
  story_stage::AnimateSpriteAlpha(clip, "Keeper", {{6.2f, 0, Ease::InOutSine}, {7.4f, 0.85f}, {9, 0.6f},
                                                   {10.5f, 0.85f}, {12, 0.6f}, {kLength, 0.7f}});
  // The bear swells while the guardian holds its bow, which lasts from 6.5 to 7.6.
  clip.Scale("Bear/Body", {{7.0f, {1, 1, 1}, Ease::OutBack}, {7.4f, {1.12f, 1.12f, 1}, Ease::InOutSine}, {8.2f, {1, 1, 1}}});
  story_stage::AnimateSpriteAlpha(clip, "Wizard/Body", {{10.6f, 1, Ease::InOutSine}, {11.8f, 0}});
  story_stage::AnimateSpriteAlpha(clip, "Wizard/Body/Glow", {{10.6f, 1, Ease::InOutSine}, {11.8f, 0}});
  // The shadow hangs beside the body, not below it, and needs its own fade, or it would stay
  // behind on the ground.
  story_stage::AnimateSpriteAlpha(clip, "Wizard/Shadow", {{10.6f, 0.38f}, {11.8f, 0}});
  clip.Position("Wizard", {{10.6f, {guardianAt.x, guardianAt.y, 0}, Ease::InSine}, {11.8f, {guardianAt.x, guardianAt.y + 0.8f, 0}}});
  const Vec2 seat{cloudAt.x - 1.45f, cloudAt.y - 0.25f};
  // 1.6 seconds at 0.4 per hop make four whole hops, so the last key is down on the seat.
  clip.Position("Bear", story_stage::Hops(12.6f, 14.2f, bearAt, seat, 0.4f, 0.12f));
  // The light glides in a straight line, 0.8 above the bear's path, without hopping. Its times
  // must stay equal to those of the hops, or it parts from the bear.
  clip.Position("Keeper", {{12.6f, {bearAt.x, bearAt.y + 0.8f, 0}}, {14.2f, {seat.x, seat.y + 0.8f, 0}}});
  FinishEnding(parts);
}

}  // namespace pixeltale
