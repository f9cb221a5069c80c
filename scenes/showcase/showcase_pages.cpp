/*
 * Builds the swipeable picture pages and the dots beneath them. Each picture is written as rows of
 * letters, which AddPage turns into an image through the letter and colour tables and places on a
 * card beside a title and a note. BuildPages makes the view first, then its pages, then the dots,
 * binds the dots to the view and returns the view so that other controls can step it.
 */
#include <vector>

#include "engine/core/node.h"
#include "engine/ui/label.h"
#include "engine/ui/paged_scroll_view.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "scenes/showcase/showcase_page_dots.h"
#include "scenes/showcase/showcase_parts.h"

namespace pixeltale::showcase {

namespace {
using engine::Color;
using engine::Vec2;

// Rows are 11 letters wide in all four pictures, while the row count differs: 10 here, 11 for the
// star and the moon, 12 for the tree.
const char* const kHeart[] = {
    "..RR...RR..", ".RwRR.RRRR.", "RwRRRRRRRRR", "RRRRRRRRRRR", "RRRRRRRRRRd",
    ".RRRRRRRRd.", "..RRRRRRd..", "...RRRRd...", "....RRd....", ".....d.....",
};
const char* const kStar[] = {
    ".....Y.....", "....YYY....", "....YwY....", "YYYYYYYYYYY", ".YYYYYYYYY.", "..YYYYYYY..",
    "...YYYYY...", "..YYYYYYY..", "..YYY.YYY..", ".YYd...dYY.", ".Yd.....dY.",
};
const char* const kTree[] = {
    ".....G.....", "....GGG....", "...GgGGG...", "..GGGGGGG..", "....GGG....", "...GgGGG...",
    "..GGGGGGG..", ".GgGGGGGGG.", "GGGGGGGGGGG", ".....B.....", ".....B.....", "....BBB....",
};
const char* const kMoon[] = {
    "...YYYY....", "..YYYY.....", ".YwYY......", ".YYY.....w.", "YYYY.......", "YYYY...w...",
    "YYYY.......", ".YYYY......", ".YYYYY...Y.", "..YYYYYYYY.", "...YYYYYY..",
};

struct PageArt {
  const char* title;
  const char* const* rows;
  // The row pointer carries no length, so this must equal the number of strings in rows.
  int rowCount;
  Color card;
};

const Color kArtColors[] = {Color::FromHex(0xEF476FFF), Color::FromHex(0x9E2A4BFF), Color::FromHex(0xFFFFFFFF),
                            Color::FromHex(0xFFD166FF), Color::FromHex(0xE0A100FF), Color::FromHex(0x2FBF71FF),
                            Color::FromHex(0x1E8E54FF), Color::FromHex(0x8D5B3AFF)};
// Each letter takes the colour at the same position in kArtColors: R the first, B the eighth.
// Extend both together.
const char* const kArtLetters = "RdwYyGgB";

void AddPage(engine::Node& content, int index, const PageArt& art) {
  engine::Node& page = content.CreateChild("Page" + std::to_string(index + 1));
  page.AddComponent<engine::UiRect>();
  engine::Node& card = page.CreateChild("Card");
  auto& cardRect = card.AddComponent<engine::UiRect>();
  cardRect.Stretch();
  // On a stretched rect the size is relative to the parent, so -24 leaves a margin of 12 on each
  // side.
  cardRect.SetSizeDelta({-24, -24});
  auto shape = engine::ShapeSprites::RoundedRect(120, 120, 40);
  auto& background = card.AddComponent<engine::UiImage>();
  background.sprite = shape.sprite;
  background.border = shape.border;
  background.type = engine::ImageType::Sliced;
  background.color = art.card;
  background.bRaycastTarget = false;

  engine::Node& picture = card.CreateChild("Picture");
  auto& pictureRect = picture.AddComponent<engine::UiRect>();
  pictureRect.SetAnchors({0, 0.5f}, {0, 0.5f});
  pictureRect.SetSizeDelta({240, 240});
  pictureRect.SetAnchoredPosition({190, 0});
  auto& image = picture.AddComponent<engine::UiImage>();
  image.sprite = engine::Sprite::FromImage(PixelArt(art.rows, art.rowCount, kArtLetters, kArtColors));
  // The art isn't square: the tree, 11 by 12, shows as 220 by 240 in this box instead of being
  // widened to fill it.
  image.bPreserveAspect = true;
  image.bRaycastTarget = false;

  auto& title = AddText(card, "Title", art.title, 64, {150, 30}, {520, 90});
  title.alignment = engine::TextAlignment::MiddleLeft;
  title.bOutline = true;
  title.outlineColor = Color(0.05f, 0.04f, 0.15f, 0.55f);
  title.outlineWidth = 3;
  // The total is written out here, so it must follow the number of pages built below.
  auto& note = AddText(card, "Note", "page " + std::to_string(index + 1) + " of 4 · swipe or step", 30, {150, -45},
                       {520, 60});
  note.alignment = engine::TextAlignment::MiddleLeft;
  note.color = Color(1, 1, 1, 0.75f);
}
}  // namespace

engine::PagedScrollView& BuildPages(engine::Node& canvas) {
  engine::Node& viewNode = canvas.CreateChild("PageView");
  auto& viewRect = viewNode.AddComponent<engine::UiRect>();
  viewRect.SetSizeDelta({984, 372});
  viewRect.SetAnchoredPosition({0, -240});
  // Clear, but a raycast target: swipes anywhere on the view reach it.
  viewNode.AddComponent<engine::UiImage>().color = Color::Clear();
  auto& view = viewNode.AddComponent<engine::PagedScrollView>();
  engine::Node& content = viewNode.CreateChild("Content");
  content.AddComponent<engine::UiRect>();

  const PageArt pages[] = {
      {"Heart", kHeart, 10, Color::FromHex(0x5E3FA8FF)},
      {"Star", kStar, 11, Color::FromHex(0x2F5DA8FF)},
      {"Tree", kTree, 12, Color::FromHex(0x1F7A6EFF)},
      {"Moon", kMoon, 11, Color::FromHex(0x3A2F6BFF)},
  };
  for (int i = 0; i < 4; ++i) AddPage(content, i, pages[i]);

  engine::Node& dotRow = canvas.CreateChild("PageDots");
  // The view ends at y -426 (-240 less half of 372), so the 18 high dots start 20 below it.
  dotRow.AddComponent<engine::UiRect>().SetAnchoredPosition({0, -455});
  std::vector<engine::UiImage*> dots;
  engine::Sprite dot = engine::ShapeSprites::Circle(36);
  for (int i = 0; i < 4; ++i) {
    engine::Node& node = dotRow.CreateChild("Dot");
    auto& rect = node.AddComponent<engine::UiRect>();
    rect.SetSizeDelta({18, 18});
    // Centres the four dots on the row: x is -54, -18, 18 and 54.
    rect.SetAnchoredPosition({(i - 1.5f) * 36, 0});
    auto& image = node.AddComponent<engine::UiImage>();
    image.sprite = dot;
    image.bRaycastTarget = false;
    dots.push_back(&image);
  }
  // Dots are matched to pages by index, so they are passed in page order.
  dotRow.AddComponent<PageDots>().Bind(view, dots);
  return view;
}

}  // namespace pixeltale::showcase
