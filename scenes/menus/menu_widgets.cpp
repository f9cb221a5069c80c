/*
 * Assembles the shared building blocks of the menus: popup shells, fitted labels, buttons and
 * settings rows. Each builder adds nodes under the given parent and returns plain pointers or
 * references into that tree, which own nothing and are valid only while the nodes exist. Text goes
 * through FitText, directly or by way of FitCaption, and captions start out showing the control's
 * name until the caller sets them. Behaviour such as click listeners and opening a popup is left
 * to the caller.
 */
#include "scenes/menus/menu_widgets.h"

#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/ui/scale_to_fit.h"
#include "scenes/common/procedural_images.h"
#include "scenes/common/ui_builders.h"

namespace pixeltale::menus {

namespace {
constexpr float kShadowSoftness = 36;
}  // namespace

PopupShell MakePopupShell(engine::Node& parent, const std::string& name, engine::Vec2 boardSize) {
  PopupShell shell;
  shell.root = &parent.CreateChild(name);
  shell.root->AddComponent<engine::UiRect>().Stretch();
  engine::Node& backdrop = shell.root->CreateChild("Backdrop");
  backdrop.AddComponent<engine::UiRect>().Stretch();
  shell.backdrop = &backdrop.AddComponent<engine::UiImage>();
  // Starts fully transparent, as the board starts at scale 0: whoever opens the popup has to raise
  // both besides activating the root.
  shell.backdrop->color = kBackdrop.WithAlpha(0);

  engine::Node& area = shell.root->CreateChild("Area");
  shell.area = &area.AddComponent<engine::UiRect>();
  shell.area->Stretch();
  engine::Node& frame = area.CreateChild("Frame");
  ui::AddRect(frame, {0.5f, 0.5f}, {0, 0}, boardSize);
  // The fitting scale belongs to the frame and the zoom to the board inside it, so the two never
  // overwrite each other.
  frame.AddComponent<ScaleToFit>();
  engine::Node& board = frame.CreateChild("Board");
  ui::AddRect(board, {0.5f, 0.5f}, {0, 0}, boardSize);
  board.SetLocalScale(0);
  engine::Node& shadow = board.CreateChild("Shadow");
  auto soft = engine::ShapeSprites::SoftRoundedRect(128, 128, 40, kShadowSoftness);
  // Larger than the board by the softness on every side, then 14 lower: the blur reaches 22 units
  // above the board and 50 below. Slicing keeps its corners unstretched at any board size.
  ui::AddRect(shadow, {0.5f, 0.5f}, {0, -14}, boardSize + engine::Vec2{2 * kShadowSoftness, 2 * kShadowSoftness});
  auto& shade = shadow.AddComponent<engine::UiImage>();
  shade.sprite = soft.sprite;
  shade.border = soft.border;
  shade.type = engine::ImageType::Sliced;
  shade.color = kBackdrop.WithAlpha(0.35f);
  shade.bRaycastTarget = false;
  engine::Node& face = board.CreateChild("Face");
  face.AddComponent<engine::UiRect>().Stretch();
  ui::AddPanel(face, engine::Color::White());
  shell.board = &board;
  shell.root->SetActive(false);
  return shell;
}

void FitText(engine::Label& label, float minSize) {
  label.bBestFit = true;
  label.minSize = minSize;
  // The current size becomes the upper limit, so the font size has to be set before this call;
  // raising it later does not raise the limit.
  label.maxSize = label.fontSize;
  label.verticalOverflow = engine::VerticalOverflow::Truncate;
}

void FitCaption(engine::Label& label) {
  label.bWordWrap = true;
  // A caption of size 44 shrinks to 35.2 at the least.
  FitText(label, label.fontSize * kCaptionFloor);
}

engine::Label& AddLocalizedLabel(engine::Node& node, const LocalizedText& text, float fontSize, engine::Color color) {
  // The English text is only the starting value; the LocalizedLabel added below holds all the
  // languages and the label to write to.
  engine::Label& label = ui::AddLabel(node, text.en, fontSize, color);
  FitText(label, fontSize * 0.55f);
  auto& localized = node.AddComponent<LocalizedLabel>();
  localized.text = text;
  localized.label = &label;
  return label;
}

engine::Button& MakeRoundButton(engine::Node& parent, const std::string& name, std::shared_ptr<engine::Image> icon,
                                engine::Vec2 anchor, engine::Vec2 position, float diameter, engine::Color color,
                                engine::Color iconColor) {
  engine::Node& node = parent.CreateChild(name);
  ui::AddRect(node, anchor, position, {diameter, diameter});
  auto& disc = node.AddComponent<engine::UiImage>();
  disc.sprite = engine::ShapeSprites::Circle(256);
  disc.color = color;
  engine::Node& mark = node.CreateChild("Icon");
  // A square of 0.62 of the diameter has a half diagonal of about 0.44, within the disc's radius
  // of 0.5, so even the icon's corners stay on the disc.
  ui::AddRect(mark, {0.5f, 0.5f}, {0, 0}, {diameter * 0.62f, diameter * 0.62f});
  ui::AddImage(mark, std::move(icon), iconColor).bRaycastTarget = false;
  return node.AddComponent<engine::Button>();
}

engine::Button& MakeWideButton(engine::Node& parent, const std::string& name, engine::Vec2 position,
                               engine::Vec2 size, bool bAccent, engine::Label*& caption) {
  engine::Node& node = parent.CreateChild(name);
  ui::AddRect(node, {0.5f, 0.5f}, position, size);
  ui::AddPanel(node, bAccent ? kAccent : kQuiet);
  engine::Node& text = node.CreateChild("Text");
  // Leaves 24 units free at the left and right and 8 above and below.
  ui::AddRect(text, {0.5f, 0.5f}, {0, 0}, size - engine::Vec2{48, 16});
  caption = &ui::AddLabel(text, name, 44, bAccent ? engine::Color::White() : kInk);
  FitCaption(*caption);
  return node.AddComponent<engine::Button>();
}

Row MakeRow(engine::Node& parent, const std::string& name, engine::Vec2 position, engine::Vec2 size,
            std::shared_ptr<engine::Image> icon, engine::Vec2 accessorySize) {
  Row row;
  row.node = &parent.CreateChild(name);
  ui::AddRect(*row.node, {0.5f, 1}, position, size);
  ui::AddPanel(*row.node, kRow);
  const float iconSide = size.y * 0.56f;
  // The caption takes what the icon and accessory leave. In a row of 800 by 100 with an accessory
  // 100 wide, the icon is 56, the text starts at 124 and stops 156 before the right edge: 520
  // wide, centred at 384. The accessory begins at 668, 24 past the text.
  const float textLeft = 40 + iconSide + 28;
  const float textRight = accessorySize.x > 0 ? accessorySize.x + 56 : 32;
  // Caption, icon and accessory are created in the order of their child indices, so moving one of
  // these blocks changes what an index finds.
  engine::Node& caption = row.node->CreateChild("Caption");
  ui::AddRect(caption, {0, 0.5f}, {textLeft + (size.x - textLeft - textRight) / 2, 0},
              {size.x - textLeft - textRight, size.y - 12});
  row.caption = &ui::AddLabel(caption, name, 42, kInk);
  row.caption->alignment = engine::TextAlignment::MiddleLeft;
  FitCaption(*row.caption);
  engine::Node& mark = row.node->CreateChild("Icon");
  ui::AddRect(mark, {0, 0.5f}, {40 + iconSide / 2, 0}, {iconSide, iconSide});
  row.icon = &ui::AddImage(mark, std::move(icon), kIcon);
  row.icon->bRaycastTarget = false;
  engine::Node& end = row.node->CreateChild("Accessory");
  ui::AddRect(end, {1, 0.5f}, {-32 - accessorySize.x / 2, 0}, accessorySize);
  row.accessory = &end.AddComponent<engine::UiImage>();
  row.accessory->bRaycastTarget = false;
  // The node is kept but switched off, so the row has its third child and a valid accessory
  // pointer even when there is nothing to show.
  if (accessorySize.x <= 0) end.SetActive(false);
  return row;
}

}  // namespace pixeltale::menus
