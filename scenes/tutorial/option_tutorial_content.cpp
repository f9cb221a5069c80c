/*
 * Builds a hidden overlay that explains the option panel one row at a time. It gathers the panel's
 * rows that hold a toggle, then makes for each an entry of the row's size with a blinking frame, a
 * pointing hand and a text card. Entries and rows go into two lists of the tutorial component
 * under the same index, and one pager, a skip button and a closing card serve them all. The rows
 * are read once, during the build, so a row added to the panel later gets no page.
 */
#include "scenes/tutorial/option_tutorial_content.h"

#include <string>

#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/puzzle/ingame.h"
#include "game/services/sound_manager.h"
#include "game/tutorial/option_cancel.h"
#include "game/tutorial/option_tutorial.h"
#include "game/ui/popup.h"
#include "game/ui/rect_mirror.h"
#include "game/ui/tween_effects.h"
#include "scenes/common/image_cache.h"
#include "scenes/common/procedural_images.h"
#include "scenes/common/ui_builders.h"
#include "scenes/main/menu_widgets.h"
#include "scenes/menus/menu_widgets.h"
#include "scenes/menus/story_menu_art.h"
#include "scenes/tutorial/guide_hand.h"
#include "scenes/tutorial/option_tutorial_texts.h"

namespace pixeltale {

namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;
namespace texts = option_tutorial_texts;

constexpr float kFrameMargin = 14;
constexpr Vec2 kCardSize{820, 210};
constexpr float kCardGap = 26;
constexpr float kHandSide = 110;
// Shared by AddHand and AddCard: the hand sits half of this above the row's top edge, and a card
// above the row moves up by the whole of it. Raising it keeps both in step.
constexpr float kHandLift = 96;
constexpr float kButtonSide = 96;

// The row's own caption, for a row added to the panel without an explanation of its own.
LocalizedText CaptionOf(Node& row) {
  // The caption is found by node name and must carry a LocalizedLabel, since the card needs the
  // text in every language and not just the string on show.
  if (Node* caption = row.Find("Caption"))
    if (auto* localized = caption->GetComponent<LocalizedLabel>()) return localized->text;
  // Without a usable caption the page is still built, with a default-constructed text on its card.
  return {};
}

// A row that switches or chooses something: its own toggle, or a choice of toggles in it.
bool HoldsToggle(const Node& row) {
  if (row.GetComponent<engine::Toggle>()) return true;
  // Searches depth first, so a toggle nested at any depth makes the whole row count.
  for (int i = 0; i < row.ChildCount(); ++i)
    if (HoldsToggle(*row.Child(i))) return true;
  return false;
}

// The margin is added on both sides: a row of 700 by 100 gets a frame of 728 by 128.
void AddFrame(Node& entry, Vec2 rowSize) {
  Node& frame = entry.CreateChild("Frame");
  ui::AddRect(frame, {0.5f, 0.5f}, {0, 0}, rowSize + Vec2{2 * kFrameMargin, 2 * kFrameMargin});
  // Only the border of this shape is used, to slice the rim's own picture. Both are made with 128
  // and 36, so change those numbers together.
  auto ring = engine::ShapeSprites::SoftRoundedRect(128, 128, 36, 2);
  auto& rim = frame.AddComponent<engine::UiImage>();
  rim.sprite = engine::Sprite::FromImage(art::Cached("tutorial frame", [] { return art::EpisodeFrame(128, 36, 7); }));
  rim.type = engine::ImageType::Sliced;
  rim.border = ring.border;
  rim.color = menus::kAccent;
  rim.bRaycastTarget = false;
  auto& blink = frame.AddComponent<TweenFadeEffect>();
  blink.bRandom = false;
  blink.count = 1;
  blink.interval = 0.2f;
  blink.duration = 0.6f;
  blink.startAlpha = 1;
  blink.endAlpha = 0.3f;
}

// Puts the hand near the row's top right corner: for a row of 700 by 100 at x 260 and y 98 from
// the entry's centre.
void AddHand(Node& entry, Vec2 rowSize) {
  engine::UiImage& hand = MakeGuideHand(entry, "Hand", {0.5f, 0.5f}, {rowSize.x / 2 - 90, rowSize.y / 2 + kHandLift / 2},
                                        kHandSide);
  // Opacity and activity are set here rather than left as MakeGuideHand returns them, so the hand
  // shows whenever its entry does.
  hand.color.a = 1;
  hand.GetNode().SetActive(true);
}

// Below the rows of the panel's upper half, above those of its lower half, clear of the hand.
void AddCard(Node& entry, Vec2 rowSize, bool bAbove, const LocalizedText& text, int page, int pages) {
  Node& node = entry.CreateChild("Card");
  // For a row 100 high the card's centre lies 50 + 26 + 105 = 181 below the row's centre, or 277
  // above it. The gap between row and card is thus 26 below and 122 above, where the hand needs
  // the room.
  const float offset = rowSize.y / 2 + kCardGap + kCardSize.y / 2 + (bAbove ? kHandLift : 0);
  ui::AddRect(node, {0.5f, 0.5f}, {0, bAbove ? offset : -offset}, kCardSize);
  auto& popup = node.AddComponent<Popup>();
  Node& board = node.CreateChild("Board");
  board.AddComponent<engine::UiRect>().Stretch();
  // At zero scale nothing on the board can be seen until something scales it up. The popup gets
  // the board through boardList, so the card's contents belong under the board and not under the
  // node itself.
  board.SetLocalScale(0);
  popup.boardList = {engine::Handle<Node>(board)};
  Node& shadow = board.CreateChild("Shadow");
  auto soft = engine::ShapeSprites::SoftRoundedRect(128, 128, 40, 18);
  // Being 36 larger than the card and 10 lower, the shadow shows 18 at the sides, 8 above and 28
  // below.
  ui::AddRect(shadow, {0.5f, 0.5f}, {0, -10}, kCardSize + Vec2{36, 36});
  auto& shade = shadow.AddComponent<engine::UiImage>();
  shade.sprite = soft.sprite;
  shade.border = soft.border;
  shade.type = engine::ImageType::Sliced;
  shade.color = menus::kBackdrop.WithAlpha(0.35f);
  shade.bRaycastTarget = false;
  Node& face = board.CreateChild("Face");
  face.AddComponent<engine::UiRect>().Stretch();
  ui::AddPanel(face, Color::White()).bRaycastTarget = false;
  Node& body = board.CreateChild("Text");
  ui::AddRect(body, {0.5f, 0.5f}, {0, 10}, kCardSize - Vec2{80, 60});
  engine::Label& label = menus::AddLocalizedLabel(body, text, 40, menus::kInk);
  label.bRaycastTarget = false;
  Node& counter = board.CreateChild("Page");
  ui::AddRect(counter, {1, 0}, {-60, 26}, {100, 36});
  // Pages count from zero in the code and from one on the card: page 0 of 5 reads "1 / 5".
  engine::Label& count = ui::AddLabel(counter, std::to_string(page + 1) + " / " + std::to_string(pages), 26, menus::kMuted);
  count.alignment = engine::TextAlignment::MiddleRight;
  count.bRaycastTarget = false;
}

// Ties card and tutorial together both ways: the tutorial learns which popup ends it, and the
// OptionCancel on the card learns which tutorial it belongs to. The card stays inactive until it
// is shown.
OptionCancel& BuildClosingCard(Node& root, OptionTutorial& tutorial) {
  menus::PopupShell shell = menus::MakePopupShell(root, "CancelTuto", {820, 620});
  auto& card = shell.root->AddComponent<Popup>();
  card.backgroundImage = shell.backdrop;
  card.backgoundAlpha = 0.35f;
  tutorial.cancelTuto = &card;
  auto& cancel = shell.root->AddComponent<OptionCancel>();
  cancel.board = shell.board;
  cancel.tutorial = &tutorial;
  Node& board = *shell.board;
  Node& star = board.CreateChild("Star");
  ui::AddRect(star, {0.5f, 1}, {0, -110}, {130, 130});
  menu_ui::AddPicture(star, engine::Sprite::FromImage(art::Cached("new episode star", [] { return art::NewStar(96); })));
  auto& spin = star.AddComponent<TweenRotationEffect>();
  // Starting at -8 and adding 16 ends at 8, and the yoyo loop turns back from there, so the star
  // rocks evenly about upright.
  spin.startAngle = -8;
  spin.addAngle = 16;
  spin.duration = 1.2f;
  spin.loopType = engine::LoopType::Yoyo;
  Node& title = board.CreateChild("Title");
  ui::AddRect(title, {0.5f, 1}, {0, -222}, {700, 80});
  menus::AddLocalizedLabel(title, texts::kReadyTitle, 58, menus::kAccent);
  Node& body = board.CreateChild("Text");
  ui::AddRect(body, {0.5f, 0.5f}, {0, -34}, {700, 170});
  menus::AddLocalizedLabel(body, texts::kReadyText, 40, menus::kInk);
  engine::Label* caption = nullptr;
  engine::Button& play = menus::MakeWideButton(board, "PlayButton", {0, -220}, {420, 110}, true, caption);
  // MakeWideButton hands out the caption's label through its last argument, so the localized text
  // is attached to that label afterwards.
  auto& localized = caption->GetNode().AddComponent<LocalizedLabel>();
  localized.text = texts::kPlay;
  localized.label = caption;
  // The listener outlives this function, so it captures a handle by value and tests it before the
  // call.
  engine::Handle<OptionCancel> self(cancel);
  play.onClick.AddListener([self] {
    if (self) self->CloseButton();
  });
  shell.root->SetActive(false);
  return cancel;
}

}  // namespace

// With no options panel, or no rows to explain, the pager, skip button and closing card are still
// built, without entries. Each row that is collected must have a UiRect, as its size is read
// directly.
Node& BuildOptionTutorial(Node& canvas, Node& safeArea, Ingame& ingame) {
  Node& root = canvas.CreateChild("OptionTutorial");
  root.AddComponent<engine::UiRect>().Stretch();
  // Takes every touch: the rows are explained, not switched, while the tutorial runs.
  Node& shield = root.CreateChild("Shield");
  shield.AddComponent<engine::UiRect>().Stretch();
  // Fully transparent, but still a raycast target, unlike the frame and the card faces, which let
  // touches fall through to it.
  ui::AddPanel(shield, Color::White().WithAlpha(0));
  auto& tutorial = root.AddComponent<OptionTutorial>();
  tutorial.options = ingame.options;

  std::vector<Node*> rows;
  // Only direct children of the panel's first board count as rows. The checks run left to right,
  // so the list is known to be filled before its first element is read.
  if (Popup* panel = ingame.options.Get(); panel && !panel->boardList.empty() && panel->boardList[0])
    for (int i = 0; i < panel->boardList[0]->ChildCount(); ++i)
      if (Node* row = panel->boardList[0]->Child(i); HoldsToggle(*row)) rows.push_back(row);

  const int pages = static_cast<int>(rows.size());
  for (int i = 0; i < pages; ++i) {
    Node& row = *rows[i];
    const Vec2 size = row.GetComponent<engine::UiRect>()->Size();
    Node& entry = root.CreateChild("Entry" + std::to_string(i));
    // Built at the centre of the overlay; frame, hand and card are placed relative to the entry,
    // so moving the entry onto its row moves them all.
    ui::AddRect(entry, {0.5f, 0.5f}, {0, 0}, size);
    AddFrame(entry, size);
    AddHand(entry, size);
    const LocalizedText* text = option_tutorial_texts::Explanation(row.Name());
    // Doubling the index avoids rounding for odd counts: of 5 pages, 0 to 2 get the card below the
    // row and 3 and 4 above it. This relies on the panel holding its rows from top to bottom.
    AddCard(entry, size, 2 * i >= pages, text ? *text : CaptionOf(row), i, pages);
    // Both lists grow together, so one page index finds the entry and the row it explains.
    tutorial.toggles.emplace_back(entry);
    tutorial.rows.emplace_back(row);
  }

  Node& pager = root.CreateChild("Pager");
  // As wide as a card plus a button and 20 of space on each side, 1052 in all. Each button's
  // centre is 58 in from its end, which leaves 10 between the button and the card's width.
  ui::AddRect(pager, {0.5f, 0.5f}, {0, 0}, {kCardSize.x + 2 * kButtonSide + 40, kButtonSide});
  auto step = [&](const char* name, float side, bool bNext) -> engine::Button& {
    engine::Button& button = menus::MakeRoundButton(pager, name, art::Chevron(64, 9, Color::White()), {side, 0.5f},
                                                    {(0.5f - side) * (kButtonSide + 20), 0}, kButtonSide,
                                                    menus::kAccent, Color::White());
    // There is one chevron picture, so the next button is mirrored to point the other way.
    if (bNext) button.GetNode().SetLocalScale({-1, 1, 1});
    return button;
  };
  tutorial.prevButton = &step("TutorialPrev", 0, false);
  tutorial.nextButton = &step("TutorialNext", 1, true);
  tutorial.pager = &pager;
  engine::Handle<OptionTutorial> self(tutorial);
  // On the option button's spot in the puzzle's safe area, clear of notches and rounded corners.
  Node& safe = root.CreateChild("SafeArea");
  // The overlay hangs from the canvas to cover the whole of it, so the skip button needs this
  // mirror of the safe area to be placed by.
  safe.AddComponent<RectMirror>().target = safeArea.GetComponent<engine::UiRect>();
  menus::MakeRoundButton(safe, "TutorialSkip", art::CrossMark(128, 16, Color::White()), {1, 1}, {-84, -84}, 100,
                         menus::kMuted, Color::White())
      .onClick.AddListener([self] {
        SoundManager::Instance().PlaySFX("Button", false, 0);
        if (self) self->CloseButton();
      });
  BuildClosingCard(root, tutorial);
  root.SetActive(false);
  return root;
}

}  // namespace pixeltale
