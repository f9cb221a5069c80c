/*
 * Builds the on-screen pad, its settings popup and the two keys over the pens, and stores what the
 * controller needs in fields of Ingame. BuildControlPad is the entry. Each arrow key raises a
 * pressed and a released event that call a pair of Ingame methods, while the toggle, the option
 * button, the popup and the pen keys are handed over unconnected. The pad, the pen keys and the
 * popup are left inactive. Both pens must already have their rect and image, because the keys read
 * the pen's size and tint the pen's face.
 */
#include "scenes/ingame/control_pad_scene.h"

#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/board/control_pad_key.h"
#include "game/board/control_pad_layout.h"
#include "game/board/ingame_connect.h"
#include "game/puzzle/ingame.h"
#include "game/ui/popup.h"
#include "scenes/common/image_cache.h"
#include "scenes/common/procedural_images.h"
#include "scenes/common/ui_builders.h"
#include "scenes/ingame/control_pad_art.h"
#include "scenes/ingame/control_pad_choices.h"
#include "scenes/ingame/follow_tint.h"
#include "scenes/ingame/ingame_palette.h"
#include "scenes/menus/menu_widgets.h"

namespace pixeltale {

namespace {

using engine::Node;
using engine::Vec2;
namespace pal = palette;

// Key art is drawn at 128 pixels and shown on a face of 118 canvas units; change the two
// separately, as the first sets sharpness and the second the size under the finger.
constexpr int kKeyPixels = 128;
constexpr float kKeyFace = 118;
constexpr float kToggleSide = 96;
constexpr float kOptionSide = 76;
constexpr Vec2 kPopupRow{700, 100};
constexpr Vec2 kPopupChoices{300, 72};

// A corner radius of half the side, 64 of 128, turns the square into a disc. It is cached under
// one key and serves the toggle's face, its mark and the option button, each colouring it through
// its own image.
std::shared_ptr<engine::Image> Round() {
  return art::Cached("pad round", [] { return engine::ShapeSprites::RoundedRect(128, 128, 64).sprite.image; });
}

// Gives a node its key behaviour and a light of the given size in a child. The node's own image is
// left to the caller: an arrow for the pad's keys, a clear one over a pen.
ControlPadKey& AddKey(Node& node, Vec2 size) {
  auto& key = node.AddComponent<ControlPadKey>();
  // The highlight shows a held key; the tint only shows a key out of use.
  key.colors.highlighted = key.colors.pressed = key.colors.selected = key.colors.normal;
  Node& glow = node.CreateChild("Highlight");
  ui::AddRect(glow, {0.5f, 0.5f}, {0, 0}, size);
  auto& highlight = ui::AddImage(glow, art::PadKeyHighlight(kKeyPixels), engine::Color::White());
  // The light covers the key, so it must let the pointer through to the image beneath.
  highlight.bRaycastTarget = false;
  key.Image = &highlight;
  return key;
}

// The two member pointers form a pair: the key's press calls the first and its release the second,
// on the same controller. Passing the release of another direction would leave the pressed one
// without its end.
void ArrowKey(Node& pad, Ingame& ingame, const char* name, art::PadArrow arrow, Vec2 at,
              void (Ingame::*pressed)(), void (Ingame::*released)()) {
  Node& node = pad.CreateChild(name);
  ui::AddRect(node, {0.5f, 0.5f}, at, {kKeyFace, kKeyFace});
  ui::AddImage(node, art::PadArrowKey(kKeyPixels, arrow), engine::Color::White());
  ControlPadKey& key = AddKey(node, {kKeyFace, kKeyFace});
  engine::Handle<Ingame> self(&ingame);
  Connect(self, key.onPressed, pressed);
  Connect(self, key.onReleased, released);
}

// Over a pen, shown while the pad is on: the pen's own face stays, the key adds its light.
engine::Handle<ControlPadKey> PenKey(Node& pen, const char* name) {
  Node& node = pen.CreateChild(name);
  node.AddComponent<engine::UiRect>().Stretch();
  // Clear, but it takes the pointer: the key is what the finger lands on.
  ui::AddImage(node, art::SolidPixel(), engine::Color{1, 1, 1, 0});
  // The light takes the pen's size as it is now and doesn't stretch with it later, unlike the
  // key's own rect. The pen must already have its UiRect here, since the result is used without a
  // check.
  ControlPadKey& key = AddKey(node, pen.GetComponent<engine::UiRect>()->Size());
  // The key's state tint goes to the pen's image, as its own is clear and would show nothing.
  key.targetGraphic = pen.GetComponent<engine::UiImage>();
  key.SetIsActivate(false);
  node.SetActive(false);
  return engine::Handle<ControlPadKey>(&key);
}

engine::Toggle& ScrollToggle(Node& pad) {
  Node& node = pad.CreateChild("ScrollPadToggle");
  ui::AddRect(node, {0.5f, 0.5f}, {0, 0}, {kToggleSide, kToggleSide});
  ui::AddImage(node, Round(), pal::kButton);
  auto& toggle = node.AddComponent<engine::Toggle>();
  Node& on = node.CreateChild("On");
  on.AddComponent<engine::UiRect>().Stretch();
  auto& onImage = ui::AddImage(on, Round(), pal::kAccent);
  // The mark fills the whole toggle; as a raycast target it would take the pointer in place of the
  // face.
  onImage.bRaycastTarget = false;
  toggle.graphic = &onImage;
  Node& icon = node.CreateChild("Icon");
  ui::AddRect(icon, {0.5f, 0.5f}, {0, 0}, {kToggleSide * 0.72f, kToggleSide * 0.72f});
  auto& iconImage = ui::AddImage(icon, art::RunIcon(96, pal::kButtonIcon), engine::Color::White());
  iconImage.bRaycastTarget = false;
  // The toggle's tint reaches its face only through that image, so the icon copies it from there
  // each frame.
  FollowTint(iconImage, *node.GetComponent<engine::UiImage>());
  return toggle;
}

engine::Button& OptionButton(Node& pad) {
  Node& node = pad.CreateChild("PadOptionButton");
  // Measured from the pad's centre to the button's centre: half the pad, less half the button
  // (38), less a margin of 8. The same value serves for x and y, which puts the button in the
  // upper right corner.
  float corner = kPadSide / 2 - kOptionSide / 2 - 8;
  ui::AddRect(node, {0.5f, 0.5f}, {corner, corner}, {kOptionSide, kOptionSide});
  ui::AddImage(node, Round(), pal::kButton);
  Node& icon = node.CreateChild("Icon");
  ui::AddRect(icon, {0.5f, 0.5f}, {0, 0}, {kOptionSide * 0.66f, kOptionSide * 0.66f});
  auto& iconImage = ui::AddImage(icon, art::SlidersIcon(96, pal::kButtonIcon), engine::Color::White());
  iconImage.bRaycastTarget = false;
  FollowTint(iconImage, *node.GetComponent<engine::UiImage>());
  return node.AddComponent<engine::Button>();
}

// Returns the node of the row's accessory, the 300 by 72 space that the choice buttons are then
// spread across.
Node& PopupRow(Node& board, const char* name, float y, std::shared_ptr<engine::Image> icon, const LocalizedText& caption) {
  menus::Row row = menus::MakeRow(board, name, {0, y}, kPopupRow, std::move(icon), kPopupChoices);
  auto& localized = row.caption->GetNode().AddComponent<LocalizedLabel>();
  localized.text = caption;
  localized.label = row.caption;
  return row.accessory->GetNode();
}

void BuildPopup(Node& canvas, Ingame& ingame) {
  // The board is 40 wider than the rows on either side. Rows are 100 high and centred 170 and 282
  // below the top, so they stand 12 apart and the lower one ends at 332, leaving 58 of the 390
  // beneath it.
  const Vec2 boardSize{kPopupRow.x + 80, 390};
  menus::PopupShell shell = menus::MakePopupShell(canvas, "ControlPadOption", boardSize);
  auto& popup = shell.root->AddComponent<Popup>();
  popup.backgroundImage = shell.backdrop;
  popup.backgoundAlpha = 0.3f;
  popup.boardList = {engine::Handle<Node>(*shell.board)};
  ingame.controlPadOption = &popup;
  ingame.controlPadOptionBackground = &shell.backdrop->GetNode().AddComponent<engine::Button>();
  Node& title = shell.board->CreateChild("Title");
  ui::AddRect(title, {0.5f, 1}, {0, -70}, {600, 80});
  menus::AddLocalizedLabel(title, kControlPadCaption, 50, menus::kInk);
  Node& speeds = PopupRow(*shell.board, "PadSpeedRow", -170, art::SpeedIcon(128, 3, engine::Color::White()), kSpeedCaption);
  Node& sides = PopupRow(*shell.board, "PadSideRow", -282, art::PadIcon(128, engine::Color::White()), kSideCaption);
  // Appended, not assigned: the option panel adds a second set for the same settings, and the
  // controller has to serve both.
  ingame.controlPadChoices.push_back(AddControlPadChoices(speeds, sides));
  shell.root->SetActive(false);
}

}  // namespace

void BuildControlPad(Node& safeArea, Node& canvas, Ingame& ingame, Node& fillPen, Node& crossPen) {
  Node& pad = safeArea.CreateChild("ControlPad");
  // Hung from the lower right corner with its centre 400 below the safe area's edge; the
  // controller moves it to its real place.
  ingame.controlPad = &ui::AddRect(pad, {1, 0}, {-210, -400}, {kPadSide, kPadSide});
  Node& plate = pad.CreateChild("Plate");
  plate.AddComponent<engine::UiRect>().Stretch();
  ui::AddImage(plate, art::PadPlate(256), engine::Color::White()).bRaycastTarget = false;
  ArrowKey(pad, ingame, "PadLeftKey", art::PadArrow::Left, {-kPadKey, 0}, &Ingame::ControlPadLeftKey,
           &Ingame::ReleaseControlPadLeftKey);
  ArrowKey(pad, ingame, "PadRightKey", art::PadArrow::Right, {kPadKey, 0}, &Ingame::ControlPadRightKey,
           &Ingame::ReleaseControlPadRightKey);
  ArrowKey(pad, ingame, "PadUpKey", art::PadArrow::Up, {0, kPadKey}, &Ingame::ControlPadUpKey,
           &Ingame::ReleaseControlPadUpKey);
  ArrowKey(pad, ingame, "PadDownKey", art::PadArrow::Down, {0, -kPadKey}, &Ingame::ControlPadDownKey,
           &Ingame::ReleaseControlPadDownKey);
  ingame.scrollPadToggle = &ScrollToggle(pad);
  ingame.controlPadOptionButton = &OptionButton(pad);
  pad.SetActive(false);
  ingame.checkKey = PenKey(fillPen, "FillKey");
  ingame.xKey = PenKey(crossPen, "CrossKey");
  ingame.layoutControls.emplace_back(ingame.controlPad);
  BuildPopup(canvas, ingame);
}

}  // namespace pixeltale
