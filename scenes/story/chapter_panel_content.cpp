/*
 * Assembles the stage boards in code and wires each one to its picture's key, the chapter and the
 * big-picture popup. MakeBoard creates the StageButton first and passes it to MakeCard, which
 * fills in the parts that show the picture's state; MakeBoard then adds the cord, ribbon and
 * toggle. Child order matters, since a board's children and the panel's boardList have fixed
 * places. The boards, their cards and the button bar start at scale zero, so they stay unseen
 * until other code opens them.
 */
#include "scenes/story/chapter_panel_content.h"

#include <string>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/state/image_info_manager.h"
#include "game/story/big_map_popup.h"
#include "game/story/chapter.h"
#include "game/story/stage_button.h"
#include "game/ui/popup.h"
#include "scenes/common/image_cache.h"
#include "scenes/common/procedural_images.h"
#include "scenes/common/ui_builders.h"
#include "scenes/main/hub_art.h"
#include "scenes/main/menu_widgets.h"
#include "scenes/menus/menu_art.h"
#include "scenes/menus/menu_widgets.h"

namespace pixeltale {

namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;

constexpr float kBoardTop = -200;
constexpr float kBoardStep = 252;
constexpr Vec2 kBoardSize{236, 470};
constexpr float kTabSide = 92;
constexpr Vec2 kCardSize{224, 330};
// The card's top edge hangs 116 below the board's, and its 330 of height end at 446, inside the
// board's 470. Changing one of the three means checking the others.
constexpr float kCardTop = -116;
constexpr Color kCard = Color::FromHex(0xFFFDF8FF);
constexpr Color kTab = Color::FromHex(0xFFD36BFF);
constexpr Color kCord = Color::FromHex(0xF5EBDDFF);

// Attaches the rect at once, which lets callers fetch UiRect and set its pivot without testing for
// null.
Node& AddChild(Node& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size) {
  Node& node = parent.CreateChild(name);
  ui::AddRect(node, anchor, position, size);
  return node;
}

engine::Label& AddText(Node& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size, const std::string& text,
                       float fontSize, Color color) {
  Node& node = AddChild(parent, name, anchor, position, size);
  engine::Label& label = ui::AddLabel(node, text, fontSize, color);
  menus::FitCaption(label);
  return label;
}

// The card under the tab: what the picture has come to, and a press that opens it.
Node& MakeCard(Node& board, int key, int number, StageButton& stage) {
  const auto& resources = board.GetWorld().GetServices().resources;
  // An unknown key gives null here; the card is still built and its size then reads 0x0.
  const ImageInfo* info = ImageInfoManager::Instance().bigImageInfoContainer.Find(key);
  Node& card = AddChild(board, ("Stage" + std::to_string(key)).c_str(), {0.5f, 1}, {0, kCardTop}, kCardSize);
  // With the pivot on the top edge, the card grows downwards from the cord when it is scaled up
  // from zero.
  card.GetComponent<engine::UiRect>()->SetPivot({0.5f, 1});
  ui::AddPanel(card, kCard);
  auto& unfold = card.AddComponent<Popup>();
  unfold.boardList = {engine::Handle<Node>(card)};
  stage._boardImage = &card.AddComponent<engine::Button>();

  Node& badge = AddChild(card, "Number", {0.5f, 1}, {0, -46}, {64, 64});
  menu_ui::AddPicture(badge, engine::ShapeSprites::Circle(128), menus::kAccent);
  AddText(badge, "Text", {0.5f, 0.5f}, {0, 2}, {60, 56}, std::to_string(number), 40, Color::White());
  Node& state = AddChild(card, "State", {0.5f, 1}, {0, -150}, {112, 112});
  stage._stateImage = &menu_ui::AddPicture(state, art::LoadMenuIcon(resources, art::MenuIcon::Unsolved));
  stage._clearSprite = engine::Sprite::FromImage(art::Cached("stage clear mark", [] { return menu_art::CheckMark(120); }));
  // The side shown is five times the stored size: 4 reads as 20x20.
  const int side = info ? info->size * 5 : 0;
  AddText(card, "Size", {0.5f, 1}, {0, -232}, {200, 50}, std::to_string(side) + "x" + std::to_string(side), 36, menus::kInk);
  stage._progressText = &AddText(card, "Progress", {0.5f, 1}, {0, -282}, {200, 44}, "", 32, menus::kMuted);
  for (int i = 0; i < 2; ++i) {
    Node& mark = AddChild(card, i ? "Clear2" : "Clear1", {0.5f, 1}, {i ? 34.0f : -34.0f, -290}, {46, 46});
    menu_ui::AddPicture(mark, engine::ShapeSprites::Circle(96), i ? menus::kAccentSoft : menus::kAccent);
    (i ? stage._clearImage2 : stage._clearImage1) = &mark;
  }
  card.SetLocalScale(0);
  card.SetActive(false);
  return card;
}

// One board: [0] its card, [1] the cord it hangs from, [2] the ribbon behind the tab, [3] the
// fold toggle (a cross while unfolded, turned into a plus while folded).
Node& MakeBoard(Node& panel, int key, int number, int index, int count, Chapter& chapter, BigMapPopup& popup) {
  // Centres the row on x 0: three boards land at -252, 0 and 252, two at -126 and 126. The step
  // leaves a gap of 16 between boards 236 wide.
  const float x = (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * kBoardStep;
  Node& board = AddChild(panel, ("StageBoard" + std::to_string(key)).c_str(), {0.5f, 1}, {x, kBoardTop}, kBoardSize);
  board.GetComponent<engine::UiRect>()->SetPivot({0.5f, 1});
  auto& stage = board.AddComponent<StageButton>();
  stage._imageKey = key;
  stage._bigMapPopup = &popup;
  stage.chapter = &chapter;
  // Has to run before the cord, ribbon and tab are created, or the card would lose its place as
  // child 0.
  MakeCard(board, key, number, stage);
  Node& cord = AddChild(board, "Cord", {0.5f, 1}, {0, -70}, {10, 80});
  menu_ui::AddPicture(cord, engine::Sprite::FromImage(art::SolidPixel()), kCord).bPreserveAspect = false;
  Node& ribbon = AddChild(board, "Ribbon", {0.5f, 1}, {0, -kTabSide / 2}, {kTabSide + 26, kTabSide + 26});
  menu_ui::AddPicture(ribbon, engine::ShapeSprites::SoftCircle(128), Color::White().WithAlpha(0.7f));
  Node& tab = menu_ui::MakeRoundFace(board, "FoldToggle", {0.5f, 1}, {0, -kTabSide / 2}, kTabSide, kTab);
  Node& mark = AddChild(tab, "Mark", {0.5f, 0.5f}, {0, 0}, {kTabSide * 0.42f, kTabSide * 0.42f});
  menu_ui::AddPicture(mark, engine::Sprite::FromImage(art::Cached("fold cross", [] { return art::CrossMark(96, 16, Color::White()); })));
  // Turns the whole tab; on a round face the turn shows only in the mark.
  tab.SetLocalRotation(StageButton::kFoldedDegrees);
  stage._foldToggle = &tab.AddComponent<engine::Toggle>();
  board.SetLocalScale(0);
  return board;
}

}  // namespace

// Boards are spread by their place in `pictures`, and that place plus one is the number on the
// badge. An empty list leaves a panel with the button bar alone.
Popup& BuildChapterPanel(Node& parent, Node& menuBar, std::initializer_list<int> pictures, Chapter& chapter,
                         BigMapPopup& popup) {
  Node& root = parent.CreateChild("ChapterUI");
  root.AddComponent<engine::UiRect>().Stretch();
  auto& panel = root.AddComponent<Popup>();
  // The bar is moved in before any board is made, so boardList and the root's children run in the
  // same order: the bar at 0, the first picture at 1.
  menuBar.SetParent(&root);
  menuBar.GetComponent<engine::UiRect>()->SetPivot({0, 1});
  menuBar.SetLocalScale(0);
  panel.boardList = {engine::Handle<Node>(menuBar)};
  const int count = static_cast<int>(pictures.size());
  int index = 0;
  for (int key : pictures) {
    panel.boardList.push_back(engine::Handle<Node>(MakeBoard(root, key, index + 1, index, count, chapter, popup)));
    ++index;
  }
  return panel;
}

}  // namespace pixeltale
