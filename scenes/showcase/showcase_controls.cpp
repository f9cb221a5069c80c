/*
 * Builds the showcase's control card: a heading, a grid row of three buttons and two check boxes.
 * The two helpers each build a control as a small node tree and return its component, so the
 * caller can attach listeners or change its state. Back and Next step the paged view from their
 * click listeners, so the view must be built before this card.
 */
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/paged_scroll_view.h"
#include "engine/ui/label.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "scenes/showcase/showcase_parts.h"

namespace pixeltale::showcase {

namespace {
using engine::Color;
using engine::Vec2;

// The button gets no size here: that is left to the row's grid, which works in 280 by 100 cells.
// The sliced border keeps the rounded corners in shape when the 120 by 120 sprite is drawn at
// another size.
engine::Button& AddButton(engine::Node& row, const std::string& text, Color color) {
  engine::Node& node = row.CreateChild(text + "Button");
  node.AddComponent<engine::UiRect>();
  auto shape = engine::ShapeSprites::RoundedRect(120, 120, 34);
  auto& image = node.AddComponent<engine::UiImage>();
  image.sprite = shape.sprite;
  image.border = shape.border;
  image.type = engine::ImageType::Sliced;
  image.color = color;
  auto& button = node.AddComponent<engine::Button>();
  button.colors.highlighted = {0.92f, 0.92f, 0.92f, 1};
  button.colors.pressed = {0.72f, 0.72f, 0.72f, 1};
  button.colors.selected = Color::White();
  button.colors.disabled = {0.7f, 0.7f, 0.7f, 0.45f};
  engine::Node& caption = node.CreateChild("Text");
  caption.AddComponent<engine::UiRect>().Stretch();
  auto& label = caption.AddComponent<engine::Label>();
  label.text = text;
  label.fontSize = 40;
  label.alignment = engine::TextAlignment::MiddleCenter;
  label.color = palette::kInk;
  // The caption covers the whole button, so it lets pointer hits through to the image behind it.
  label.bRaycastTarget = false;
  return button;
}

engine::Toggle& AddCheckBox(engine::Node& card, const std::string& text, Vec2 position, bool bOn) {
  engine::Node& node = card.CreateChild(text + "Toggle");
  auto& rect = node.AddComponent<engine::UiRect>();
  rect.SetSizeDelta({64, 64});
  rect.SetAnchoredPosition(position);
  auto box = engine::ShapeSprites::RoundedRectOutline(64, 64, 16, 5);
  auto& frame = node.AddComponent<engine::UiImage>();
  frame.sprite = box.sprite;
  frame.border = box.border;
  frame.type = engine::ImageType::Sliced;
  frame.color = Color(1, 1, 1, 0.85f);
  auto& toggle = node.AddComponent<engine::Toggle>();
  engine::Label& check = AddText(node, "Check", "✓", 54, {0, 2}, {64, 64});
  check.color = palette::kTeal;
  toggle.graphic = &check;
  toggle.SetIsOnWithoutNotify(bOn);
  // Half the box (32), a gap of 24 and half the caption (110) put the caption's centre at 166, so
  // its left edge falls at 56.
  auto& caption = AddText(node, "Caption", text, 36, {32 + 24 + 110, 0}, {220, 64});
  caption.alignment = engine::TextAlignment::MiddleLeft;
  return toggle;
}
}  // namespace

void BuildControls(engine::Node& canvas, engine::PagedScrollView& pages) {
  engine::Node& card = AddCard(canvas, "ControlsCard", {0, 130}, {960, 300});
  auto& heading = AddText(card, "Heading", "Buttons & toggles", 32, {0, 112}, {900, 50});
  heading.alignment = engine::TextAlignment::MiddleLeft;
  heading.color = palette::kLilac;

  engine::Node& row = card.CreateChild("ButtonRow");
  auto& rowRect = row.AddComponent<engine::UiRect>();
  rowRect.SetSizeDelta({900, 100});
  rowRect.SetAnchoredPosition({0, 22});
  auto& grid = row.AddComponent<engine::GridLayout>();
  // Three cells of 280 and two gaps of 30 fill the row's 900 exactly.
  grid.cellSize = {280, 100};
  grid.spacing = {30, 0};
  grid.columnCount = 3;
  grid.childAlignment = engine::GridAlignment::MiddleCenter;
  // The listeners outlive this call, so they hold a handle and test it: a click after the view is
  // gone does nothing.
  engine::Handle<engine::PagedScrollView> view(pages);
  AddButton(row, "Back", palette::kSky).onClick.AddListener([view] {
    if (view) view->PreviousPage();
  });
  AddButton(row, "Next", palette::kTeal).onClick.AddListener([view] {
    if (view) view->NextPage();
  });
  AddButton(row, "Locked", palette::kCoral).bInteractable = false;

  AddCheckBox(card, "Sound", {-410, -95}, true);
  AddCheckBox(card, "Music", {10, -95}, false);
}

}  // namespace pixeltale::showcase
