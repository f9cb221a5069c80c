/*
 * Builds the menu bar of an episode scene and wires its parts into a BasedUI component; no click
 * listeners are attached here. The four option faces share a node with its own Popup, which starts
 * inactive, while the options toggle is a sibling of that node and so remains visible when they
 * are folded away. Sound and music become toggles with pictures for on and off, story and home
 * plain buttons with a fixed icon.
 */
#include "scenes/story/chapter_menu_bar_content.h"

#include <string>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/story/chapter_menu_bar.h"
#include "game/ui/popup.h"
#include "scenes/common/image_cache.h"
#include "scenes/common/ui_builders.h"
#include "scenes/main/hub_art.h"
#include "scenes/main/menu_widgets.h"
#include "scenes/menus/menu_art.h"
#include "scenes/menus/menu_widgets.h"

namespace pixeltale {

namespace {

using engine::Node;
using engine::Vec2;

constexpr float kToggleSide = 128;
constexpr float kButtonSide = 112;
// Measured from the parent's top left corner, so a negative y goes down.
constexpr Vec2 kToggleAt{104, -104};
// Faces 112 wide at a step of 138 leave 26 between them: slot 1 is centred at x = 242 and slot 4
// at 656.
constexpr float kButtonStep = 138;
constexpr float kMarkSide = 64;
constexpr int kMarkPixels = 128;

engine::Sprite Mark(const std::string& name, std::shared_ptr<engine::Image> (*draw)(int, bool), bool bOn) {
  // The cache key holds the name and the state but not the drawing function, so each function
  // needs a name of its own.
  auto image = art::Cached(name + (bOn ? " on" : " off"), [draw, bOn] { return draw(kMarkPixels, bOn); });
  // Shown at its natural size: kMarkSide canvas units whatever its pixels.
  return engine::Sprite::FromImage(image, engine::Canvas::kReferencePixelsPerUnit * kMarkPixels / kMarkSide);
}

// A round white face whose second child shows its mark; the first is a soft ring behind it.
Node& MakeOptionFace(Node& parent, const char* name, int slot) {
  // Slot 0 would fall on the options toggle itself, so the options count from 1.
  Node& node = menu_ui::MakeRoundFace(parent, name, {0, 1}, {kToggleAt.x + kButtonStep * static_cast<float>(slot), kToggleAt.y},
                                      kButtonSide);
  // Starts at zero size, so activating the parent node alone doesn't show the face; something must
  // also scale it up.
  node.SetLocalScale(0);
  Node& ring = node.CreateChild("Ring");
  ui::AddRect(ring, {0.5f, 0.5f}, {0, 0}, {kButtonSide * 0.82f, kButtonSide * 0.82f});
  menu_ui::AddPicture(ring, engine::ShapeSprites::Ring(128, 6), menus::kQuiet);
  Node& mark = node.CreateChild("Mark");
  ui::AddRect(mark, {0.5f, 0.5f}, {0, 0}, {kMarkSide, kMarkSide});
  // Left without a sprite: MakeOptionButton fills it in for buttons, while the toggles' pictures
  // are handed to the menu as on and off pairs.
  menu_ui::AddPicture(mark, {}, menus::kIcon);
  return node;
}

Node& MakeOptionButton(Node& parent, const char* name, int slot, const engine::Sprite& icon) {
  Node& node = MakeOptionFace(parent, name, slot);
  // Child 1 is the mark because MakeOptionFace creates the ring first; swapping those two would
  // put the icon on the ring.
  auto* mark = node.Child(1)->GetComponent<engine::UiImage>();
  mark->sprite = icon;
  node.AddComponent<engine::Button>();
  return node;
}

}  // namespace

BasedUI& BuildChapterMenuBar(Node& parent, Popup& dreamy, engine::UiImage& cover) {
  const auto& resources = parent.GetWorld().GetServices().resources;
  Node& bar = parent.CreateChild("MenuBar");
  bar.AddComponent<engine::UiRect>().Stretch();
  auto& menu = bar.AddComponent<BasedUI>();

  Node& buttons = bar.CreateChild("OptionUIs");
  buttons.AddComponent<engine::UiRect>().Stretch();
  auto& unfold = buttons.AddComponent<Popup>();
  Node& sound = MakeOptionFace(buttons, "SoundToggle", 1);
  Node& music = MakeOptionFace(buttons, "MusicToggle", 2);
  Node& story = MakeOptionButton(buttons, "ChapterButton", 3, art::LoadMenuIcon(resources, art::MenuIcon::Story));
  Node& home = MakeOptionButton(buttons, "HomeButton", 4, art::LoadMenuIcon(resources, art::MenuIcon::Home));
  // Listed in slot order, from the toggle outwards.
  unfold.boardList = {&sound, &music, &story, &home};
  // Only the options are switched off; the bar and its toggle stay active so that the menu can be
  // opened.
  buttons.SetActive(false);

  Node& toggle = menu_ui::MakeRoundFace(bar, "OptionToggle", {0, 1}, kToggleAt, kToggleSide, menus::kAccent);
  Node& icon = toggle.CreateChild("Icon");
  ui::AddRect(icon, {0.5f, 0.5f}, {0, 0}, {kToggleSide * 0.6f, kToggleSide * 0.6f});
  menu_ui::AddPicture(icon, art::LoadMenuIcon(resources, art::MenuIcon::Options));

  menu.optionToggle = &toggle.AddComponent<engine::Toggle>();
  menu.optionUIs = &unfold;
  menu.soundToggle = &sound.AddComponent<engine::Toggle>();
  menu.musicToggle = &music.AddComponent<engine::Toggle>();
  // Index 0 holds the picture for on and index 1 the one for off, in both pairs.
  menu.soundOnOffSprites = {Mark("chapter speaker", menu_art::Speaker, true), Mark("chapter speaker", menu_art::Speaker, false)};
  menu.musicOnOffSprites = {Mark("chapter music", menu_art::MusicNote, true), Mark("chapter music", menu_art::MusicNote, false)};
  menu.chapterButton = story.GetComponent<engine::Button>();
  menu.homeButton = home.GetComponent<engine::Button>();
  menu.dreamy = &dreamy;
  menu.fadeImage = &cover;
  return menu;
}

}  // namespace pixeltale
