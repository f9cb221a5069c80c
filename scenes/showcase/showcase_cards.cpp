/*
 * Makes the showcase's basic parts: glassy cards, centred text and small pictures spelled out as
 * rows of letters. Cards and texts are placed by centre and size under a given parent, and their
 * images and labels ignore raycasts. PixelArt stands apart and returns an image for the caller to
 * place.
 */
#include <cstring>

#include "engine/core/node.h"
#include "engine/ui/label.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "scenes/showcase/showcase_parts.h"

namespace pixeltale::showcase {

namespace {
engine::UiImage& AddSliced(engine::Node& node, const engine::ShapeSprite& shape, engine::Color color) {
  auto& image = node.AddComponent<engine::UiImage>();
  image.sprite = shape.sprite;
  image.border = shape.border;
  image.type = engine::ImageType::Sliced;
  image.color = color;
  image.bRaycastTarget = false;
  return image;
}
}  // namespace

// The shadow is a sibling created before the card, so it is drawn behind it. Only the card is
// returned: moving or hiding that node later leaves the shadow where it was.
engine::Node& AddCard(engine::Node& parent, const std::string& name, engine::Vec2 position, engine::Vec2 size) {
  engine::Node& shadow = parent.CreateChild(name + "Shadow");
  auto& shadowRect = shadow.AddComponent<engine::UiRect>();
  // Reaches 24 units past the card on each side and sits 10 lower.
  shadowRect.SetSizeDelta(size + engine::Vec2{48, 48});
  shadowRect.SetAnchoredPosition(position + engine::Vec2{0, -10});
  AddSliced(shadow, engine::ShapeSprites::SoftRoundedRect(96, 96, 36, 24), engine::Color(0.03f, 0.02f, 0.1f, 0.45f));

  engine::Node& card = parent.CreateChild(name);
  auto& rect = card.AddComponent<engine::UiRect>();
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  AddSliced(card, engine::ShapeSprites::RoundedRect(96, 96, 36), engine::Color(1, 1, 1, 0.09f));
  engine::Node& rim = card.CreateChild("Rim");
  rim.AddComponent<engine::UiRect>().Stretch();
  AddSliced(rim, engine::ShapeSprites::RoundedRectOutline(96, 96, 36, 2.5f), engine::Color(1, 1, 1, 0.22f));
  return card;
}

engine::Label& AddText(engine::Node& parent, const std::string& name, const std::string& text, float fontSize,
                       engine::Vec2 position, engine::Vec2 size) {
  engine::Node& node = parent.CreateChild(name);
  auto& rect = node.AddComponent<engine::UiRect>();
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  auto& label = node.AddComponent<engine::Label>();
  label.text = text;
  label.fontSize = fontSize;
  label.alignment = engine::TextAlignment::MiddleCenter;
  label.bRaycastTarget = false;
  return label;
}

// A character's position in letters selects the colour, so colors needs an entry for each letter.
// At least one row is required, and the first sets the width, so no other row may be shorter.
// Characters not in letters leave their pixel unset.
std::shared_ptr<engine::Image> PixelArt(const char* const* rows, int rowCount, const std::string& letters,
                                        const engine::Color* colors) {
  int width = static_cast<int>(std::strlen(rows[0]));
  auto image = std::make_shared<engine::Image>(width, rowCount);
  for (int row = 0; row < rowCount; ++row)
    for (int x = 0; x < width; ++x) {
      auto found = letters.find(rows[row][x]);
      // Rows are listed from the top while the image counts y from the bottom: of 8 rows, row 0
      // goes to y 7.
      if (found != std::string::npos) image->SetPixel(x, rowCount - 1 - row, engine::Color32::From(colors[found]));
    }
  // Point filtering keeps the pixels hard-edged when the picture is enlarged.
  image->filter = engine::FilterMode::Point;
  image->Apply();
  return image;
}

}  // namespace pixeltale::showcase
