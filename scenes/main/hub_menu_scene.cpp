/*
 * Builds the node tree of the hub menu and hands its parts to the MainUI component on menuRoot.
 * The three sub-toggles sit in a group with a Popup of its own, which starts inactive with its
 * toggles at scale zero. The main toggle and the pointing hands are placed beside that group,
 * directly under menuRoot. The leave notice hangs from the safe area instead, so it does not
 * depend on menuRoot being active.
 */
#include "scenes/common/image_cache.h"
#include "scenes/main/hub_menu_scene.h"

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/label.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/menus/main_ui.h"
#include "game/ui/popup.h"
#include "scenes/common/ui_builders.h"
#include "scenes/main/hub_art.h"
#include "scenes/main/hub_texts.h"
#include "scenes/main/menu_widgets.h"
#include "scenes/tutorial/guide_hand.h"

namespace pixeltale {

namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;
using ui::AddRect;

// Shared by the main toggle and its pointing hand, which keeps the hand 150 above the button when
// this changes.
constexpr float kMainToggleY = 240;
// Diameter of the visible disc; with room for the shadow the node becomes 212.5 wide.
constexpr float kSubToggleSide = 170;

// The toggle starts at scale zero and has to be listed in the group's popup by the caller. It gets
// no listener here.
engine::Toggle& MakeSubToggle(Node& group, const char* name, Vec2 position, const engine::Sprite& icon,
                              const LocalizedText& caption, const engine::Sprite& closedMark) {
  Node& node = menu_ui::MakeRoundFace(group, name, {0.5f, 0}, position, kSubToggleSide);
  node.SetLocalScale(0);
  auto& toggle = node.AddComponent<engine::Toggle>();
  Node& iconNode = node.CreateChild("Icon");
  AddRect(iconNode, {0.5f, 0.5f}, {0, 6}, {104, 104});
  menu_ui::AddPicture(iconNode, icon);
  Node& mark = node.CreateChild("Mark");
  AddRect(mark, {0.5f, 0.5f}, {70, 70}, {40, 40});
  // AddPicture turns aspect keeping on; the mark turns it off again for its square rect.
  menu_ui::AddPicture(mark, closedMark, menus::kAccent).bPreserveAspect = false;
  Node& label = node.CreateChild("Caption");
  AddRect(label, {0.5f, 0.5f}, {0, -140}, {300, 64});
  auto& text = menus::AddLocalizedLabel(label, caption, 38, menus::kInk);
  menus::FitCaption(text);
  text.bOutline = true;
  text.outlineColor = Color::White();
  text.outlineWidth = 4;
  return toggle;
}

}  // namespace

MainUI& BuildHubMenu(Node& safeArea, Node& menuRoot) {
  const auto& resources = safeArea.GetWorld().GetServices().resources;
  auto& menu = menuRoot.AddComponent<MainUI>();
  // The order matters: index 1, the ring, is taken below as the mark of a closed sub-toggle.
  menu._markSprites = {engine::ShapeSprites::Circle(40), engine::ShapeSprites::Ring(40, 7)};

  Node& group = menuRoot.CreateChild("MainToggles");
  group.AddComponent<engine::UiRect>().Stretch();
  auto& groupPopup = group.AddComponent<Popup>();
  const engine::Sprite closed = menu._markSprites[1];
  auto& options = MakeSubToggle(group, "OptionToggle", {-300, 430}, art::LoadMenuIcon(resources, art::MenuIcon::Options),
                                hub_texts::kOptions, closed);
  auto& journey = MakeSubToggle(group, "JournyToggle", {0, 560}, art::LoadMenuIcon(resources, art::MenuIcon::Journey),
                                hub_texts::kJourney, closed);
  auto& story = MakeSubToggle(group, "DreamyToggle", {300, 430}, art::LoadMenuIcon(resources, art::MenuIcon::Story),
                              hub_texts::kStory, closed);
  // The popup's boards are the toggle nodes themselves, not a card as in the other popups.
  groupPopup.boardList = {&options.GetNode(), &journey.GetNode(), &story.GetNode()};
  group.SetActive(false);
  menu._mainToggles = &groupPopup;
  menu._optionToggle = &options;
  menu._journyToggle = &journey;
  menu._dreamyToggle = &story;

  Node& mainToggle = menu_ui::MakeRoundFace(menuRoot, "MainToggle", {0.5f, 0}, {0, kMainToggleY}, 200, menus::kAccent);
  menu._mainToggle = &mainToggle.AddComponent<engine::Toggle>();
  Node& center = mainToggle.CreateChild("Center");
  AddRect(center, {0.5f, 0.5f}, {0, 0}, {96, 96});
  // The cache key tells nothing of size, stroke or colour, so a different plus needs a key of its
  // own.
  menu_ui::AddPicture(center, engine::Sprite::FromImage(art::Cached("plus mark", [] { return art::PlusMark(128, 22, Color::White()); })));
  menu._toggleCenterImage = &center;
  menu.bottomUserInterfaseList = {mainToggle.GetComponent<engine::UiRect>()};

  // The first hand belongs to the main toggle, the second to the story toggle, 210 above its
  // centre. Keep this order.
  menu._fingerImage = {&MakeGuideHand(menuRoot, "FingerMain", {0.5f, 0}, {0, kMainToggleY + 150}, 120),
                       &MakeGuideHand(menuRoot, "FingerStory", {0.5f, 0}, {300, 640}, 120)};

  Node& notice = safeArea.CreateChild("TapToFinish");
  auto& noticeRect = AddRect(notice, {0.5f, 1}, {0, MainUI::kNoticeRestY}, {860, 150});
  ui::AddPanel(notice, menus::kInk.WithAlpha(0.92f));
  Node& noticeText = notice.CreateChild("Text");
  AddRect(noticeText, {0.5f, 0.5f}, {0, 0}, {800, 130});
  auto& noticeLabel = menus::AddLocalizedLabel(noticeText, hub_texts::kLeaveNotice, 42, Color::White());
  // The translations differ much in length, so the text may shrink from 42 down to 24 to stay
  // inside its 800 by 130 box.
  noticeLabel.bBestFit = true;
  noticeLabel.minSize = 24;
  noticeLabel.maxSize = 42;
  menu._tapToFinish = &noticeRect;
  menu.topUserInterfaseList = {&noticeRect};
  return menu;
}

}  // namespace pixeltale
