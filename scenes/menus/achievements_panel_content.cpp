/*
 * Builds the achievements panel as a template: a canvas of its own with a popup board, three pages
 * of rows, and buttons to close and to turn pages. The rows are made with empty texts and in the
 * waiting colours; AchievementsPanel gets pointers to their parts together with both sets of
 * colours. Clicks go back to the panel through a handle. Nothing is built on registration, only
 * when the template is used.
 */
#include "scenes/menus/achievements_panel_content.h"

#include <string>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/label.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/menus/achievements_panel.h"
#include "scenes/common/image_cache.h"
#include "scenes/common/procedural_images.h"
#include "scenes/common/ui_builders.h"
#include "scenes/menus/menu_art.h"
#include "scenes/menus/menu_widgets.h"

namespace pixeltale {

namespace {

// Over the options panel it is opened from.
constexpr int kSortingOrder = 70;
constexpr engine::Vec2 kBoardSize{940, 1640};
// With the gap, six rows take 1102 and seven take 1288 of a page's 1300, so an eighth would run
// out of the page.
constexpr float kRowHeight = 172;
constexpr float kRowGap = 14;
constexpr engine::Color kGold = engine::Color::FromHex(0xFFD66BFF);
constexpr engine::Color kGoldDeep = engine::Color::FromHex(0xC77A00FF);
constexpr engine::Color kWaitingIcon = engine::Color::FromHex(0xB3BACBFF);

// The index counts from the top of the page, not over all achievements: row 0 is centred at -86,
// row 1 at -272. The key names the node and is kept in the row, so the panel can tell which
// achievement it stands for.
AchievementsPanel::Row MakeRow(engine::Node& page, const std::string& key, int index) {
  AchievementsPanel::Row row;
  row.key = key;
  engine::Node& node = page.CreateChild(key);
  ui::AddRect(node, {0.5f, 1}, {0, -(kRowHeight / 2 + index * (kRowHeight + kRowGap))}, {860, kRowHeight});
  ui::AddPanel(node, menus::kRow).bRaycastTarget = false;

  engine::Node& badge = node.CreateChild("Badge");
  ui::AddRect(badge, {0, 0.5f}, {94, 0}, {124, 124});
  row.badge = &ui::AddImage(badge, engine::ShapeSprites::Circle(256).image, menus::kQuiet);
  row.badge->bRaycastTarget = false;
  engine::Node& icon = badge.CreateChild("Trophy");
  ui::AddRect(icon, {0.5f, 0.5f}, {0, 0}, {84, 84});
  row.icon = &ui::AddImage(icon, art::Cached("trophy 128", [] { return menu_art::Trophy(128); }), kWaitingIcon);
  row.icon->bRaycastTarget = false;

  // Positions are centres, hence 180 + 330: the line starts at 180, clear of the badge that ends
  // at 156, and ends at 840 of the row's 860. The text may shrink to 60% of its size, for example
  // from 42 to about 25.
  auto text = [&node](const char* name, float y, float height, float size, engine::Color color) {
    engine::Node& line = node.CreateChild(name);
    ui::AddRect(line, {0, 0.5f}, {180 + 330, y}, {660, height});
    engine::Label& label = ui::AddLabel(line, "", size, color);
    label.alignment = engine::TextAlignment::MiddleLeft;
    menus::FitText(label, size * 0.6f);
    return &label;
  };
  row.name = text("Name", 44, 60, 42, menus::kInk);
  row.description = text("Description", -4, 44, 31, menus::kMuted);
  row.date = text("Date", -48, 40, 28, kGoldDeep);
  return row;
}

// The picture is the backward chevron; the forward button is mirrored by a negative x scale, so
// one cached image serves both.
engine::Button& MakePageButton(engine::Node& parent, const std::string& name, float x, bool bForward) {
  engine::Button& button = menus::MakeRoundButton(parent, name,
                                                  art::Cached("step chevron", [] { return art::Chevron(64, 9, menus::kInk); }),
                                                  {0.5f, 0}, {x, 90}, 100, menus::kQuiet, menus::kInk);
  if (bForward) button.GetNode().SetLocalScale(engine::Vec3{-1, 1, 1});
  return button;
}

engine::Node& BuildPanel(engine::World& world, engine::Node* parent) {
  engine::Node& root = world.CreateNode(StoredAchievements::kPanelTemplate, parent);
  root.AddComponent<engine::Canvas>().sortingOrder = kSortingOrder;
  root.AddComponent<engine::CanvasScaler>().SetReferenceResolution({1080, 1920});
  menus::PopupShell shell = menus::MakePopupShell(root, "Popup", kBoardSize);
  shell.root->SetActive(true);
  auto& panel = root.AddComponent<AchievementsPanel>();
  panel.backgroundImage = shell.backdrop;
  panel.boardList = {engine::Handle<engine::Node>(*shell.board)};
  // The waiting colours repeat what MakeRow gives badge and icon. Change them together, or fresh
  // rows will differ from those the panel has coloured.
  panel.earnedBadge = kGold;
  panel.earnedIcon = engine::Color::White();
  panel.waitingBadge = menus::kQuiet;
  panel.waitingIcon = kWaitingIcon;
  panel.earnedText = menus::kInk;
  panel.waitingText = menus::kMuted;

  engine::Node& title = shell.board->CreateChild("Title");
  ui::AddRect(title, {0.5f, 1}, {0, -90}, {640, 100});
  panel.title = &ui::AddLabel(title, "Achievements", 60, menus::kInk);
  menus::FitText(*panel.title, 30);

  // The listeners copy this handle and test it before each call, so a click does nothing once the
  // panel is gone. A plain reference would dangle.
  engine::Handle<AchievementsPanel> self(panel);
  engine::Button& close = menus::MakeRoundButton(
      *shell.board, "CloseButton", art::Cached("close cross", [] { return art::CrossMark(128, 16, engine::Color::White()); }),
      {1, 1}, {-80, -90}, 100, menus::kQuiet, menus::kInk);
  close.onClick.AddListener([self] {
    if (self) self->CloseButton();
  });

  // The sizes' achievements, then each episode's chapters.
  const size_t kPageStarts[] = {0, 6, 6 + achievement::kEpisode1Chapters, achievement::kAll.size()};
  // Page p runs from its start up to the next entry, so four entries make three pages, the first
  // with keys 0 to 5. This relies on achievement::kAll listing the sizes first, then episode 1,
  // then the rest.
  for (size_t p = 0; p + 1 < std::size(kPageStarts); ++p) {
    engine::Node& page = shell.board->CreateChild("Page" + std::to_string(p + 1));
    // All pages fill the same area, from 180 below the board's top edge down to 160 above its
    // bottom, where the page buttons sit.
    ui::AddRect(page, {0.5f, 1}, {0, -180 - 650}, {860, 1300});
    for (size_t k = kPageStarts[p]; k < kPageStarts[p + 1]; ++k)
      panel.rows.push_back(MakeRow(page, achievement::kAll[k], static_cast<int>(k - kPageStarts[p])));
    // Added in the order of the page starts, which is also the order of panel.rows.
    panel.pages.emplace_back(page);
  }

  MakePageButton(*shell.board, "PreviousPage", -200, false).onClick.AddListener([self] {
    if (self) self->PreviousPage();
  });
  MakePageButton(*shell.board, "NextPage", 200, true).onClick.AddListener([self] {
    if (self) self->NextPage();
  });
  engine::Node& pageText = shell.board->CreateChild("PageText");
  ui::AddRect(pageText, {0.5f, 0}, {0, 90}, {240, 80});
  // The starting text fits the three pages built above; adding a page means changing it too.
  panel.pageText = &ui::AddLabel(pageText, "1 / 3", 40, menus::kMuted);
  return root;
}

}  // namespace

// Call it before anything asks for the panel by this template name; BuildPanel gives its root node
// the same name.
void RegisterAchievementsPanel(engine::World& world) {
  world.Templates().Register(StoredAchievements::kPanelTemplate, BuildPanel);
}

}  // namespace pixeltale
