/*
 * Builds the hub's popup for choosing a puzzle size and wires it to its controller.
 * BuildJourneyPanel makes the popup, puts the Journy component on the same node, and lets
 * MakeSizeButton turn each entry of kSizes into a button with a badge and a progress label. The
 * order of kSizes matters, because the results are assigned to the controller's fields by index.
 */
#include "scenes/common/image_cache.h"
#include "scenes/menus/journey_panel.h"

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/menus/journy.h"
#include "game/ui/popup.h"
#include "scenes/common/ui_builders.h"
#include "scenes/ingame/result_board_art.h"
#include "scenes/main/hub_art.h"
#include "scenes/main/hub_texts.h"
#include "scenes/main/menu_widgets.h"

namespace pixeltale {

namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;

struct SizeEntry {
  const char* name;
  const char* caption;
  Color color;
};
constexpr SizeEntry kSizes[] = {{"Normal10Button", "10x10", Color::FromHex(0x4CC38AFF)},
                                {"Normal15Button", "15x15", Color::FromHex(0x4A9FE8FF)},
                                {"Normal20Button", "20x20", Color::FromHex(0xA777E6FF)}};

constexpr Vec2 kCardSize{900, 1000};
constexpr Vec2 kButtonSize{780, 210};

// Returns the progress label and hands the button back through `button`. Badge and label are each
// 300 wide with their centres 190 from the left and right edges, which leaves 40 units outside
// them and 100 between them on a button 780 wide.
engine::Label& MakeSizeButton(Node& card, const SizeEntry& entry, float y, engine::Button*& button) {
  Node& node = card.CreateChild(entry.name);
  ui::AddRect(node, {0.5f, 1}, {0, y}, kButtonSize);
  ui::AddPanel(node, entry.color.WithAlpha(0.14f));
  button = &node.AddComponent<engine::Button>();
  Node& badge = node.CreateChild("Badge");
  ui::AddRect(badge, {0, 0.5f}, {190, 0}, {300, 150});
  // The cache key holds the caption alone, so entries of different colour need different captions
  // to get their own badge.
  menu_ui::AddPicture(badge, engine::Sprite::FromImage(
      art::Cached(std::string("size badge ") + entry.caption, [&entry] { return art::SizeBadge(entry.caption, entry.color); })));
  Node& progress = node.CreateChild("Progress");
  ui::AddRect(progress, {1, 0.5f}, {-190, 0}, {300, 120});
  auto& label = ui::AddLabel(progress, "0", 60, menus::kInk);
  label.alignment = engine::TextAlignment::MiddleRight;
  return label;
}

}  // namespace

Journy& BuildJourneyPanel(Node& parent) {
  Node* card = nullptr;
  auto& popup = menu_ui::MakePopup<Popup>(parent, "Journy", {0, 230}, kCardSize, card);
  auto& journy = popup.GetNode().AddComponent<Journy>();
  Node& icon = card->CreateChild("Icon");
  ui::AddRect(icon, {0.5f, 1}, {0, -90}, {120, 120});
  menu_ui::AddPicture(icon, art::LoadMenuIcon(parent.GetWorld().GetServices().resources, art::MenuIcon::Journey));
  Node& title = card->CreateChild("Title");
  ui::AddRect(title, {0.5f, 1}, {0, -205}, {800, 90});
  menus::AddLocalizedLabel(title, hub_texts::kJourney, 64, menus::kInk);
  engine::Button* buttons[3] = {};
  engine::Label* labels[3] = {};
  // The buttons are centred at -370, -610 and -850. At 210 high they stand 30 apart, and the last
  // ends at -955, 45 above the bottom of the card; a fourth would not fit.
  for (int i = 0; i < 3; ++i) labels[i] = &MakeSizeButton(*card, kSizes[i], -370 - 240.0f * i, buttons[i]);
  journy.normal10Button = buttons[0];
  journy.normal15Button = buttons[1];
  journy.normal20Button = buttons[2];
  journy.progress10Text = labels[0];
  journy.progress15Text = labels[1];
  journy.progress20Text = labels[2];
  return journy;
}

}  // namespace pixeltale
