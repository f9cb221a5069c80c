#include "scenes/common/image_cache.h"
#include "scenes/main/award_shelf_scene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/device.h"
#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/animation_clip.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text/world_label.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/ui_fonts.h"
#include "game/menus/main.h"
#include "game/ui/tween_effects.h"
#include "game/ui/tweens.h"
#include "scenes/ingame/result_board_art.h"
#include "scenes/main/hub_art.h"

namespace pixeltale {

namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;

constexpr const char* kAwardEffect = "AwardEffect";
constexpr Vec2 kCatHome{1.95f, -3.55f};
constexpr float kCatAway = -4.2f;
constexpr Color kStageArea = Color::FromHex(0xFBEFE3FF);

// The cabinet in world units and the shelves the awards stand on, from the top.
constexpr Vec2 kCabinetCentre{0, 0.35f};
constexpr Vec2 kCabinetSize{5, 6.25f};
constexpr int kCabinetPixelsPerUnit = 64;
const std::vector<float> kShelfRows{0.25f, 0.5f, 0.75f, 1.0f};

struct ShelfRow {
  int group;       // 0 "10", 1 "15", 2 "20"
  int firstAward;  // within the group
  int count;
  float spacing;
  float scale;
};
constexpr ShelfRow kRows[] = {{0, 0, 5, 0.9f, 1}, {0, 5, 5, 0.9f, 1}, {1, 0, 6, 0.76f, 0.85f}, {2, 0, 3, 1.4f, 1.1f}};
// Awards of the list in the order of the rows: the list's index of a row's first award.
constexpr int kGroupStart[] = {0, 10, 16};

constexpr float kAwardPixelsPerUnit = 128;
// The picture sits 16 of its 128 pixels above the bottom of its cell.
constexpr float kAwardFootOffset = 0.5f - 16 / kAwardPixelsPerUnit;

engine::SpriteRenderer& AddSprite(Node& node, const engine::Sprite& sprite, int order, Color color = Color::White()) {
  auto& renderer = node.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = sprite;
  renderer.sortingOrder = order;
  renderer.color = color;
  return renderer;
}

// Soft rays fanning out from the centre, brightest near it.
std::shared_ptr<engine::Image> Rays(int side, int count) {
  auto image = std::make_shared<engine::Image>(side, side);
  const float centre = side / 2.0f;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const float dx = x + 0.5f - centre, dy = y + 0.5f - centre;
      const float radius = std::sqrt(dx * dx + dy * dy) / centre;
      const float wave = 0.5f + 0.5f * std::cos(std::atan2(dy, dx) * count);
      const float alpha = radius >= 1 ? 0 : wave * wave * (1 - radius);
      image->SetPixel(x, y, engine::Color32::From(Color::FromHex(0xFFF1B8FF).WithAlpha(alpha)));
    }
  image->filter = engine::FilterMode::Bilinear;
  image->Apply();
  return image;
}

// Behind an earned award's glow, turning slowly while the glow shows; it fades with the glow.
void AddRays(Node& glow, const engine::Sprite& rays) {
  Node& node = glow.CreateChild("Rays");
  node.SetLocalScale(1.9f);
  AddSprite(node, rays, -35, Color::White().WithAlpha(0));
  auto& spin = node.AddComponent<TweenRotationEffect>();
  spin.addAngle = 360;
  spin.duration = 8;
}

void RegisterAwardEffect(engine::World& world) {
  auto sparkle = engine::Sprite::FromImage(art::Cached("award sparkle", [] { return art::Sparkle(96); }), 96);
  world.Templates().Register(kAwardEffect, [sparkle](engine::World& w, Node* parent) -> Node& {
    Node& effect = w.CreateNode(kAwardEffect, parent);
    const Vec2 offsets[] = {{0, 0}, {-0.32f, 0.28f}, {0.34f, 0.18f}, {0.05f, -0.34f}};
    for (int i = 0; i < 4; ++i) {
      Node& star = effect.CreateChild("Sparkle");
      star.SetLocalPosition({offsets[i], 0});
      star.SetLocalScale(0.2f);
      auto& renderer = AddSprite(star, sparkle, 30, Color::FromHex(0xFFF3C4FF));
      tweens::ScaleTo(w, star, i == 0 ? 1.6f : 0.8f, 0.6f).SetDelay(0.1f * i).SetEase(engine::Ease::OutBack);
      tweens::FadeAlpha(w, renderer, 0, 0.6f).SetDelay(0.6f + 0.1f * i);
    }
    return effect;
  });
}

// The room's wall and floor are painted wide enough for the camera's view of the screen, so a
// landscape screen sees the room reach both edges. Widths grow in whole repeats of the stripes
// and of the planks' offset rows, so the middle of the room looks the same on every screen.
constexpr float kRoomWidth = 15;
constexpr int kWallPixelsPerUnit = 32, kFloorPixelsPerUnit = 64;
constexpr int kWallRepeat = 48, kFloorRepeat = 360;
// The stage list's cream area starts just past a phone's left edge, or the screen's when wider.
constexpr float kStageAreaEdge = -2.76f;
constexpr float kStageAreaWidth = 16;
constexpr float kRoomEdgeMargin = 0.1f;
constexpr float kWallCentreY = 0.6f, kWallHalfHeight = 360.0f / kWallPixelsPerUnit / 2;
constexpr float kFloorCentreY = -3.9f, kPlankHeight = 0.5f;
constexpr float kFloorBottomY = kFloorCentreY - 160.0f / kFloorPixelsPerUnit / 2;

int RoomPixels(float viewWidth, int pixelsPerUnit, int repeat) {
  const int base = static_cast<int>(kRoomWidth * pixelsPerUnit);
  const float missing = viewWidth * pixelsPerUnit - base;
  return missing <= 0 ? base : base + repeat * static_cast<int>(std::ceil(missing / repeat));
}

void BuildBackdrops(engine::World& world, float viewHalfWidth, float viewHalfHeight) {
  // Half a unit more on each side, for the pixels the camera rounds out at the edges.
  const float viewWidth = 2 * viewHalfWidth + 1;
  const int wallPixels = RoomPixels(viewWidth, kWallPixelsPerUnit, kWallRepeat);
  const int floorPixels = RoomPixels(viewWidth, kFloorPixelsPerUnit, kFloorRepeat);
  // A screen taller than a phone's 16:9 sees further up and down: the wall stretches to the top
  // (its stripes run upright, so it looks the same) and the floor gains plank rows below.
  const float wallStretch = std::max(1.0f, (viewHalfHeight + kRoomEdgeMargin - kWallCentreY) / kWallHalfHeight);
  const int floorRowsBelow =
      std::max(0, static_cast<int>(std::ceil((viewHalfHeight + kRoomEdgeMargin + kFloorBottomY) / kPlankHeight)));
  Node& wall = world.CreateNode("RoomWall");
  wall.SetLocalPosition({0, kWallCentreY});
  wall.SetLocalScale({1, wallStretch, 1});
  AddSprite(wall, engine::Sprite::FromImage(art::Cached("room wall " + std::to_string(wallPixels),
                                                        [wallPixels] { return art::RoomWall(wallPixels, 360); }),
                                            kWallPixelsPerUnit),
            -100);
  Node& floor = world.CreateNode("RoomFloor");
  floor.SetLocalPosition({0, kFloorCentreY - floorRowsBelow * kPlankHeight / 2});
  const std::string floorKey = "room floor " + std::to_string(floorPixels) + " " + std::to_string(floorRowsBelow);
  AddSprite(floor, engine::Sprite::FromImage(art::Cached(floorKey, [floorPixels, floorRowsBelow] {
                                               return art::WoodFloor(floorPixels, 160, floorRowsBelow);
                                             }),
                                             kFloorPixelsPerUnit),
            -90);
  // The stage list lies to the left of the room; its panel covers the screen once open.
  Node& stageArea = world.CreateNode("StageArea");
  const float stageAreaEdge = std::min(kStageAreaEdge, -viewHalfWidth);
  stageArea.SetLocalPosition({stageAreaEdge - kStageAreaWidth / 2, 0});
  stageArea.SetLocalScale({kStageAreaWidth, 12, 1});
  AddSprite(stageArea, engine::Sprite::FromImage(engine::ShapeSprites::RoundedRect(4, 4, 0).sprite.image, 4), -100,
            kStageArea);
}

// The hub's cat sits on the floor and, when a size is chosen, hops off to the left ahead of the
// camera, towards the stage lists.
engine::Animator& BuildCat(engine::World& world) {
  Node& cat = world.CreateNode("Cat");
  cat.SetLocalPosition({kCatHome, 0});
  Node& body = cat.CreateChild("Body");
  engine::Sprite sprite = art::LoadMenuIcon(world.GetServices().resources, art::MenuIcon::Cat);
  sprite.pixelsPerUnit = 92;
  sprite.pivot = {0.5f, 0.1f};
  AddSprite(body, sprite, -10);
  auto idle = std::make_shared<engine::AnimationClip>(1.6f, true);
  idle->Scale("Body", {{0, {1, 1, 1}, engine::Ease::InOutSine},
                       {0.8f, {1.03f, 0.96f, 1}, engine::Ease::InOutSine},
                       {1.6f, {1, 1, 1}}});
  auto leave = std::make_shared<engine::AnimationClip>(1.8f);
  std::vector<engine::Keyframe<engine::Vec3>> hops;
  constexpr int kHops = 4;
  for (int i = 0; i <= 2 * kHops; ++i) {
    float t = 0.3f + 1.5f * i / (2 * kHops);
    float x = kCatHome.x + (kCatAway - kCatHome.x) * i / (2 * kHops);
    hops.push_back({t, {x, kCatHome.y + (i % 2 ? 0.35f : 0), 0}, i % 2 ? engine::Ease::InQuad : engine::Ease::OutQuad});
  }
  hops.insert(hops.begin(), {0, {kCatHome, 0}});
  leave->Position("", hops);
  auto& animator = cat.AddComponent<engine::Animator>();
  animator.AddState("Idle", idle);
  animator.AddState("Normal", leave);
  animator.AddTransitionFromAny("Normal").OnTrigger("Normal");
  return animator;
}

float ShelfTop(int row) {
  const float border = kCabinetSize.x / 22;
  const float innerTop = kCabinetCentre.y + kCabinetSize.y / 2 - border;
  return innerTop - kShelfRows[row] * (kCabinetSize.y - 2 * border);
}

}  // namespace

engine::Animator& BuildHubRoom(engine::World& world, Main& main) {
  RegisterAwardEffect(world);
  const engine::Device& device = world.GetServices().device;
  const float orthographicSize = main.mainCamera ? main.mainCamera->orthographicSize : 5;
  BuildBackdrops(world, orthographicSize * static_cast<float>(device.ScreenWidth()) / static_cast<float>(device.ScreenHeight()),
                 orthographicSize);
  Node& cabinet = world.CreateNode("AwardCabinet");
  cabinet.SetLocalPosition({kCabinetCentre, 0});
  auto cabinetImage = art::Cached("award cabinet", [] {
    return art::AwardCabinet(static_cast<int>(kCabinetSize.x * kCabinetPixelsPerUnit),
                             static_cast<int>(kCabinetSize.y * kCabinetPixelsPerUnit), kShelfRows);
  });
  AddSprite(cabinet, engine::Sprite::FromImage(cabinetImage, kCabinetPixelsPerUnit), -50);

  std::vector<art::AwardArt> art = art::LoadAwardArt(world.GetServices().resources, kAwardPixelsPerUnit);
  const auto rays = engine::Sprite::FromImage(art::Cached("award rays", [] { return Rays(128, 12); }), kAwardPixelsPerUnit);
  Node& outlines = world.CreateNode("AwardOutlines");
  Node& shelf = world.CreateNode("NormalAward");
  Node* groups[] = {&shelf.CreateChild("10"), &shelf.CreateChild("15"), &shelf.CreateChild("20")};
  for (int row = 0; row < static_cast<int>(std::size(kRows)); ++row) {
    const ShelfRow& layout = kRows[row];
    for (int i = 0; i < layout.count; ++i) {
      const int listIndex = kGroupStart[layout.group] + layout.firstAward + i;
      const float x = (i - (layout.count - 1) / 2.0f) * layout.spacing;
      const engine::Vec3 at{x, ShelfTop(row) + kAwardFootOffset * layout.scale, 0};
      const art::AwardArt* look = listIndex < static_cast<int>(art.size()) ? &art[listIndex] : nullptr;

      Node& outline = outlines.CreateChild("Outline");
      outline.SetLocalPosition(at);
      outline.SetLocalScale(layout.scale);
      if (look) AddSprite(outline, look->silhouette, -40, Color::FromHex(0xB07A5230));

      Node& award = groups[layout.group]->CreateChild("Award");
      award.SetLocalPosition(at);
      award.SetLocalScale(layout.scale);
      Node& picture = award.CreateChild("Picture");
      Node& glow = picture.CreateChild("Glow");
      glow.SetLocalScale(1.15f);
      if (look) {
        AddSprite(picture, look->picture, -20);
        AddSprite(glow, look->glow, -30, Color::White().WithAlpha(0));
      }
      if (look) AddRays(glow, rays);
      glow.SetActive(false);
      award.SetActive(false);
    }
  }

  auto* font = engine::UiFonts::Of(world).Get();
  for (int g = 0; g < 3; ++g) {
    Node& node = world.CreateNode("AwardProgress");
    auto& label = node.AddComponent<engine::WorldLabel>();
    label.font = font;
    label.pixelsPerUnit = 192;
    label.settings.boxSize = {160, 60};
    label.settings.fontSize = 38;
    label.settings.alignment = engine::TextAlignment::MiddleCenter;
    label.settings.color = Color::White();
    label.settings.bOutline = true;
    label.settings.outlineColor = Color::FromHex(0x8A5A3AFF);
    label.settings.outlineWidth = 4;
    label.sortingOrder = 10;
    node.SetActive(false);
    main.awardProgressTexts[g] = &label;
  }
  main.awardProgressOffset = {0, -0.05f};
  main._normalAward = &shelf;
  main.awardEffectTemplate = kAwardEffect;
  return BuildCat(world);
}

}  // namespace pixeltale
