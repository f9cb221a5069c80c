/*
 * Builds the title card as one node tree: a stretched gradient with a fixed scatter of stars, and
 * over it a content block laid out on a 1000 by 1500 area that ScaleToFit adapts to the screen.
 * The sky and stars follow the screen's shape, while the moon, sleepers, name and tiles keep their
 * places relative to each other. The moon is drawn by code; the girl and the bear come from the
 * story art manifest and may be absent. The finished tree is switched off before its background
 * image is returned.
 */
#include "scenes/story/intro_title_card.h"

#include <cmath>
#include <string>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/label.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/story/intro_title_card.h"
#include "game/ui/scale_to_fit.h"
#include "scenes/common/image_cache.h"
#include "scenes/common/ui_builders.h"
#include "scenes/story/art/story_art_images.h"
#include "scenes/story/art/story_art_manifest.h"

namespace pixeltale {

namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;

constexpr Color kSkyTop = Color::FromHex(0x0B0F2EFF);
constexpr Color kSkyLow = Color::FromHex(0x43357AFF);
constexpr Color kMoon = Color::FromHex(0xFFF0B8FF);
constexpr Color kTitle = Color::FromHex(0xFFF4DCFF);
constexpr Color kTitleRim = Color::FromHex(0x1E2452FF);
constexpr Vec2 kContent{1000, 1500};
// Picture tiles under the name: filled in the story's colours, one crossed out as in play.
constexpr Color kTiles[] = {Color::FromHex(0xFF8A5BFF), Color::FromHex(0xFFC857FF), Color::FromHex(0x7ED3A8FF),
                            Color::FromHex(0x6FB7F2FF), Color::FromHex(0xB79CF2FF), Color::FromHex(0xF27FB2FF)};

// A crescent opening to the right: the disc less a disc moved right and up, edges smoothed.
std::shared_ptr<engine::Image> Crescent(int side) {
  auto image = std::make_shared<engine::Image>(side, side);
  // For a side of 512 the disc has radius 254, and the two pixels left around it keep its soft rim
  // inside the image. The second disc is centred near (363, 312) with radius 218, so it reaches
  // past the right rim and leaves a crescent whose inner edge starts at about x 144.
  const float r = side / 2.0f - 2, cx = side / 2.0f, cy = side / 2.0f;
  const float bx = cx + r * 0.42f, by = cy + r * 0.22f, br = r * 0.86f;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      // Distance to the rim becomes coverage: a pixel centre on the rim gets 0.5, one half a pixel
      // or more inside gets 1. The 0.5 added to x and y measures from pixel centres.
      float inside = std::clamp(r - std::hypot(px - cx, py - cy) + 0.5f, 0.0f, 1.0f);
      float bite = std::clamp(br - std::hypot(px - bx, py - by) + 0.5f, 0.0f, 1.0f);
      float a = inside * (1 - bite);
      // Alpha alone carries the shape; the pixels stay white so that the caller's image colour can
      // tint the moon.
      image->SetPixel(x, y, engine::Color32::From(Color::White().WithAlpha(a)));
    }
  image->filter = engine::FilterMode::Bilinear;
  image->Apply();
  return image;
}

engine::UiImage& Picture(Node& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                         const engine::Sprite& sprite, Color colour) {
  Node& node = parent.CreateChild(name);
  ui::AddRect(node, anchor, position, size);
  auto& image = node.AddComponent<engine::UiImage>();
  image.sprite = sprite;
  image.color = colour;
  image.bRaycastTarget = false;
  return image;
}

// A cast member's picture on the card, `height` canvas units tall with its pivot at the feet.
Node* Figure(Node& parent, const std::string& name, const std::string& cast, Vec2 feet, float height, float degrees,
             bool bAsleep) {
  const engine::Resources& resources = parent.GetWorld().GetServices().resources;
  const auto& manifest = story_art::LoadStoryArtManifest(resources);
  auto found = manifest.cast.find(cast);
  auto body = found != manifest.cast.end() ? story_art::LoadStoryImage(resources, found->second.body) : nullptr;
  // An unknown cast name or an image that does not load ends here, before a node exists, so the
  // card is built without that figure. Past this line `found` is a real entry, which the lids
  // below rely on.
  if (!body) return nullptr;
  const float width = height * body->Width() / body->Height();
  Node& node = parent.CreateChild(name);
  auto& rect = ui::AddRect(node, {0.5f, 0.5f}, feet, {width, height});
  // The position is set again once the pivot is at the bottom centre, so that `feet` places the
  // feet and the tilt turns the figure about them.
  rect.SetPivot({0.5f, 0});
  rect.SetAnchoredPosition(feet);
  node.SetLocalRotation(degrees);
  auto& image = node.AddComponent<engine::UiImage>();
  image.sprite = engine::Sprite::FromImage(body);
  image.bRaycastTarget = false;
  if (bAsleep && !found->second.lids.empty())
    if (auto lids = story_art::LoadStoryImage(resources, found->second.lids)) {
      Node& lidNode = node.CreateChild("Lids");
      lidNode.AddComponent<engine::UiRect>().Stretch();
      auto& lidImage = lidNode.AddComponent<engine::UiImage>();
      lidImage.sprite = engine::Sprite::FromImage(lids);
      lidImage.bRaycastTarget = false;
    }
  return &node;
}

void Stars(Node& card) {
  // A fixed scatter, the same on every run: a small hash of the star's number.
  for (int i = 0; i < 46; ++i) {
    // The unsigned product wraps instead of overflowing. With 32 bits, star 1 gives 2654435761: u
    // is 0.889, v is 0.28 + 0.72 * 0.125 = 0.37, the size 15 and the alpha 0.64.
    unsigned h = static_cast<unsigned>(i) * 2654435761u;
    float u = static_cast<float>((h >> 8) % 1000) / 1000.0f;
    // Anchors are fractions of the card, and v starts at 0.28, which keeps star centres out of the
    // lowest part of the sky.
    float v = 0.28f + 0.72f * static_cast<float>((h >> 18) % 1000) / 1000.0f;
    float size = 10.0f + static_cast<float>(h % 5) * 5;
    Node& star = card.CreateChild("Star" + std::to_string(i));
    ui::AddRect(star, {u, v}, {0, 0}, {size, size});
    auto& image = star.AddComponent<engine::UiImage>();
    image.sprite = engine::ShapeSprites::SoftCircle(64);
    image.color = Color::FromHex(0xFFF6D8FF).WithAlpha(0.55f + 0.09f * static_cast<float>(h % 5));
    image.bRaycastTarget = false;
  }
}

}  // namespace

engine::UiImage& BuildTitleCard(Node& canvas) {
  Node& node = canvas.CreateChild("Splash");
  node.AddComponent<engine::UiRect>().Stretch();
  auto& card = node.AddComponent<engine::UiImage>();
  card.sprite = engine::ShapeSprites::VerticalGradient(kSkyLow, kSkyTop);
  card.bRaycastTarget = false;
  Stars(node);

  Node& content = node.CreateChild("Content");
  ui::AddRect(content, {0.5f, 0.5f}, {0, 0}, kContent);
  content.AddComponent<ScaleToFit>().margin = 20;
  Picture(content, "MoonGlow", {0.5f, 0.5f}, {60, 250}, {860, 860}, engine::ShapeSprites::SoftCircle(256),
          kMoon.WithAlpha(0.2f));
  Picture(content, "Moon", {0.5f, 0.5f}, {60, 250}, {600, 600},
          engine::Sprite::FromImage(art::Cached("title card moon", [] { return Crescent(512); })), kMoon);
  Figure(content, "Girl", "Girl", {-150, 82}, 360, -84, true);
  Figure(content, "Bear", "Bear", {-30, 62}, 150, -12, true);

  Node& title = content.CreateChild("Title");
  ui::AddRect(title, {0.5f, 0.5f}, {0, -320}, {1000, 240});
  auto& name = ui::AddLabel(title, "Pixeltale", 190, kTitle);
  name.bOutline = true;
  name.outlineColor = kTitleRim;
  name.outlineWidth = 8;
  constexpr float kTile = 64, kGap = 14;
  const int count = static_cast<int>(std::size(kTiles)) + 1;
  for (int i = 0; i < count; ++i) {
    // Seven tiles at a pitch of 78 run from x -234 to 234. The crossed one, index 3, is extra to
    // the six colours, so the tiles after it take colour i - 1 and none is skipped.
    float x = (static_cast<float>(i) - (count - 1) / 2.0f) * (kTile + kGap);
    bool bCrossed = i == count / 2;
    auto& tile = Picture(content, "Tile" + std::to_string(i), {0.5f, 0.5f}, {x, -500}, {kTile, kTile},
                         engine::ShapeSprites::RoundedRect(64, 64, 12).sprite,
                         bCrossed ? Color::FromHex(0xFFFFFF40) : kTiles[i < count / 2 ? i : i - 1]);
    if (!bCrossed) continue;
    Node& cross = tile.GetNode().CreateChild("Cross");
    ui::AddRect(cross, {0.5f, 0.5f}, {0, 4}, {kTile, kTile});
    ui::AddLabel(cross, "×", 60, kTitle.WithAlpha(0.8f));
  }

  node.AddComponent<IntroTitleCard>().card = &card;
  // Showing the card means undoing both steps: activating the node and raising this alpha. Only
  // the gradient is cleared here; the stars and the content keep the colours given above.
  card.color.a = 0;
  node.SetActive(false);
  return card;
}

}  // namespace pixeltale
