/*
 * Builds the story menu: a board with a page of episode cards per story part, a collection book
 * button after the last card, and a popup that announces a new story. BuildDreamy works in two
 * forms. With both parts it lays out two pages with step buttons and dots, lifted on the screen;
 * with a single part it makes a shorter board with a close button. The local builders make the
 * cards and popups, and the resulting pointers are stored in the Dreamy component, which drives
 * the menu.
 */
#include "scenes/menus/dreamy_content.h"

#include <memory>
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
#include "game/menus/dreamy.h"
#include "game/menus/episode_locks.h"
#include "game/menus/new_story_popup.h"
#include "game/ui/rect_mirror.h"
#include "game/ui/tween_effects.h"
#include "game/ui/update_image_color_on_pressed.h"
#include "game/state/image_info_manager.h"
#include "scenes/common/image_cache.h"
#include "scenes/common/procedural_images.h"
#include "scenes/common/ui_builders.h"
#include "scenes/main/hub_art.h"
#include "scenes/main/menu_widgets.h"
#include "scenes/menus/menu_widgets.h"
#include "scenes/menus/story_widgets.h"
#include "scenes/menus/story_menu_art.h"
#include "scenes/tutorial/guide_hand.h"

namespace pixeltale {

namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;

constexpr Vec2 kButtonSize{244, 250};
// Step minus card size gives the gaps, 20 across and 16 down. Slots count from the top left, three
// to a row: slot 0 is at (-264, 270), slot 4 at (0, 4) and slot 8 at (264, -262).
constexpr Vec2 kButtonStep{264, 266};
constexpr Vec2 kBoardSize{860, 1110};
// A menu of one part has no page buttons under its cards: its board ends closer below them.
constexpr float kNoPagesTrim = 120;
// The menu sits above the hub's toggles.
constexpr float kBoardLift = 270;
// A fixed spot up and to the left of slot 0's centre at (-264, 270). It does not follow the grid,
// so a change to the card steps needs a new value here.
constexpr Vec2 kFirstEpisodeHand{-330, 409};
// Indexed by part number minus one.
constexpr Color kPartColors[] = {Color::FromHex(0x4A9FE8FF), Color::FromHex(0xA777E6FF)};
constexpr LocalizedText kTitle{"Story", "Histoire", "Geschichte", "ストーリー", "스토리", "История", "Historia"};

// Three rows under the title, clear of the page buttons below them.
Vec2 SlotPosition(int slot) { return {(slot % 3 - 1) * kButtonStep.x, (1 - slot / 3) * kButtonStep.y + 4}; }

engine::Label& AddCaption(Node& parent, const std::string& name, Vec2 position, Vec2 size, const std::string& text,
                          float fontSize, Color color) {
  Node& node = parent.CreateChild(name);
  ui::AddRect(node, {0.5f, 0.5f}, position, size);
  engine::Label& label = ui::AddLabel(node, text, fontSize, color);
  menus::FitCaption(label);
  return label;
}

// Children are drawn in the order they are created: shade, picture, star, captions and last the
// frame, which covers their edges. The slot places the card, while the number is only what is
// printed on it.
engine::Button& MakeEpisodeButton(Node& page, int slot, const EpisodeEntry& episode, int number, Color partColor) {
  Node& node = page.CreateChild(episode.scene);
  ui::AddRect(node, {0.5f, 0.5f}, SlotPosition(slot), kButtonSize);
  ui::AddPanel(node, Color::White());
  auto& button = node.AddComponent<engine::Button>();
  Node& shade = node.CreateChild("Shade");
  ui::AddRect(shade, {0.5f, 1}, {0, -80}, {204, 140});
  ui::AddPanel(shade, menus::kRow).bRaycastTarget = false;
  Node& picture = node.CreateChild("Picture");
  ui::AddRect(picture, {0.5f, 1}, {0, -80}, {130, 130});
  const ImageInfo* info = ImageInfoManager::Instance().bigImageInfoContainer.Find(episode.picture);
  // Stays empty when the episode's picture is unknown or has no image. Otherwise the image is
  // copied, so the card's sprite does not depend on the picture manager's own.
  engine::Sprite sprite;
  if (info && info->sprite) sprite = engine::Sprite::FromImage(std::make_shared<engine::Image>(*info->sprite));
  menu_ui::AddPicture(picture, sprite);
  Node& marker = node.CreateChild("NewMarker");
  // Inside the frame's corner, which is drawn over it.
  ui::AddRect(marker, {1, 1}, {-36, -36}, {58, 58});
  // The new-story popup asks the cache for the same name, so both places must keep the same
  // drawing and size.
  menu_ui::AddPicture(marker, engine::Sprite::FromImage(art::Cached("new episode star", [] { return art::NewStar(96); })));
  // The star twinkles now and then, each its own way.
  auto& twinkle = marker.AddComponent<TweenFadeEffect>();
  twinkle.duration = 0.22f;
  twinkle.startAlpha = 1;
  twinkle.endAlpha = 0.35f;
  engine::Label& caption = AddCaption(node, "Caption", {0, -52}, {226, 42}, "CHAPTER", 30, Color::White());
  // The caption is white on a light card, and the outline in the part's colour is what makes it
  // legible.
  caption.bOutline = true;
  caption.outlineColor = partColor;
  caption.outlineWidth = 3;
  AddCaption(node, "Number", {0, -96}, {200, 50}, std::to_string(number), 36, menus::kInk);
  Node& frame = node.CreateChild("Frame");
  frame.AddComponent<engine::UiRect>().Stretch();
  // Used only for its slice border. Its size of 128 and corner of 36 match the frame image drawn
  // below, so the corners keep their shape when the frame is stretched to the card; change the two
  // together.
  auto ring = engine::ShapeSprites::SoftRoundedRect(128, 128, 36, 2);
  auto& rim = frame.AddComponent<engine::UiImage>();
  rim.sprite = engine::Sprite::FromImage(art::Cached("episode frame", [] { return art::EpisodeFrame(128, 36, 6); }));
  rim.type = engine::ImageType::Sliced;
  rim.border = ring.border;
  rim.color = partColor;
  // The frame covers the whole card and would otherwise take the presses meant for the button.
  rim.bRaycastTarget = false;
  return button;
}

// The book takes the rest of its row where there is room for two cards, so that its caption
// keeps its size in every language (the Russian one is a long word).
engine::Button& MakeBookButton(Node& page, int slot, Color partColor, engine::Label*& caption) {
  // True in the first two columns. Slot 7 is in the middle one: the width becomes 244 + 264 = 508,
  // and the centre lies midway between slots 7 and 8, at (132, -262). In the last column the
  // button keeps the size of a card.
  const bool bWide = slot % 3 < 2;
  const Vec2 size = bWide ? Vec2{kButtonSize.x + kButtonStep.x, kButtonSize.y} : kButtonSize;
  const Vec2 position = bWide ? (SlotPosition(slot) + SlotPosition(slot + 1)) * 0.5f : SlotPosition(slot);
  Node& node = page.CreateChild("CollectionBookButton");
  ui::AddRect(node, {0.5f, 0.5f}, position, size);
  ui::AddPanel(node, partColor);
  auto& button = node.AddComponent<engine::Button>();
  Node& icon = node.CreateChild("Icon");
  ui::AddRect(icon, {0.5f, 1}, {0, -70}, {120, 120});
  menu_ui::AddPicture(icon, engine::Sprite::FromImage(art::Cached("book icon", [] { return art::Book(160); })));
  // The width follows the button, 468 when wide and 204 when not. The label goes back through the
  // reference parameter, since the return value is the button.
  caption = &AddCaption(node, "Caption", {0, -62}, {size.x - 40, 92}, "COLLECTION\nBOOK", 34, Color::White());
  return button;
}

NewStoryPopup& BuildNewStoryPopup(Node& parent) {
  menus::PopupShell shell = menus::MakePopupShell(parent, "NewStoryPopup", {760, 460});
  auto& popup = shell.root->AddComponent<NewStoryPopup>();
  popup.backgroundImage = shell.backdrop;
  popup.backgoundAlpha = 0.5f;
  popup.boardList = {engine::Handle<Node>(*shell.board)};
  Node& star = shell.board->CreateChild("Star");
  ui::AddRect(star, {0.5f, 1}, {0, -100}, {120, 120});
  menu_ui::AddPicture(star, engine::Sprite::FromImage(art::Cached("new episode star", [] { return art::NewStar(96); })));
  Node& text = shell.board->CreateChild("Context");
  ui::AddRect(text, {0.5f, 0.5f}, {0, -40}, {660, 170});
  popup.contextText = &ui::AddLabel(text, "A new story has been added.", 46, menus::kInk);
  menus::FitText(*popup.contextText, 26);
  // No listener is added here; the popup component receives the button.
  popup.closeButton = &menus::MakeRoundButton(*shell.board, "CloseButton", art::CrossMark(128, 16, Color::White()),
                                              {1, 1}, {-20, -20}, 100, menus::kAccent, Color::White());
  return popup;
}

}  // namespace

// The part is Dreamy::kBothParts for the two-page form, or 1 or 2 for a single page; another
// number would give a board with no cards. The cover belongs to the caller and becomes the menu's
// fade image.
Dreamy& BuildDreamy(Node& parent, int part, engine::UiImage& cover) {
  const auto& resources = parent.GetWorld().GetServices().resources;
  const bool bBoth = part == Dreamy::kBothParts;
  const Vec2 boardSize = bBoth ? kBoardSize : kBoardSize - Vec2{0, kNoPagesTrim};
  // Inside an episode the menu lies over the whole canvas, so that its backdrop dims the screen
  // beyond a narrowed safe area too, and its board keeps to the safe area.
  Node& host = !bBoth && parent.Parent() ? *parent.Parent() : parent;
  menus::PopupShell shell = menus::MakePopupShell(host, "Dreamy", boardSize);
  // Needed only when the shell hangs one level above the given parent: the mirror ties the shell's
  // area to the parent's rectangle, while the backdrop keeps the host's full size.
  if (&host != &parent) shell.area->GetNode().AddComponent<RectMirror>().target = parent.GetComponent<engine::UiRect>();
  auto& menu = shell.root->AddComponent<Dreamy>();
  menu.part = part;
  menu.backgroundImage = shell.backdrop;
  menu.boardList = {engine::Handle<Node>(*shell.board)};
  menu._fadeImage = &cover;
  if (bBoth) shell.area->SetAnchoredPosition({0, kBoardLift});
  menu.lockedChapterSprite = engine::Sprite::FromImage(art::Cached("padlock", [] { return art::Padlock(128); }));
  Node& board = *shell.board;

  Node& title = board.CreateChild("TitleIcon");
  ui::AddRect(title, {0.5f, 1}, {-150, -100}, {120, 120});
  menu.titleIcon = &menu_ui::AddPicture(title, art::LoadMenuIcon(resources, art::MenuIcon::Story));
  Node& titleText = board.CreateChild("Title");
  ui::AddRect(titleText, {0.5f, 1}, {70, -100}, {320, 100});
  menus::AddLocalizedLabel(titleText, kTitle, 60, menus::kInk);

  const auto& episodes = StoryMenuEpisodes();
  for (int shownPart = 1; shownPart <= 2; ++shownPart) {
    // A single-part menu skips the other part altogether, so that part's buttons and captions are
    // not assigned.
    if (!bBoth && part != shownPart) continue;
    Node& pageNode = board.CreateChild("Part" + std::to_string(shownPart));
    // The page keeps the full height even on the trimmed board and is shifted to line up at the
    // top: (990 - 1110) / 2 = -60, and -60 + 555 = 495, the top of a board 990 high. The slot
    // positions thus work in both forms.
    ui::AddRect(pageNode, {0.5f, 0.5f}, {0, (boardSize.y - kBoardSize.y) / 2}, kBoardSize);
    auto& page = pageNode.AddComponent<Popup>();
    Node& content = pageNode.CreateChild("Content");
    content.AddComponent<engine::UiRect>().Stretch();
    // The page's Popup acts on the inner content node, while the page node itself is switched on
    // and off.
    page.boardList = {engine::Handle<Node>(content)};
    const Color color = kPartColors[shownPart - 1];
    int slot = 0;
    for (size_t i = 0; i < episodes.size(); ++i) {
      if (episodes[i].part != shownPart) continue;
      // The button is stored under the episode's index in the whole list, while the slot and the
      // printed number start afresh in each part. Mixing the two would tie part 2's cards to part
      // 1's episodes.
      menu.chapterButtons[i] = &MakeEpisodeButton(content, slot, episodes[i], slot + 1, color);
      ++slot;
    }
    // The first run points at the story's first episode.
    if (shownPart == 1) menu._fingerImage = &MakeGuideHand(content, "Finger", {0.5f, 0.5f}, kFirstEpisodeHand, 110);
    engine::Label* caption = nullptr;
    // After the loop the slot equals the number of cards, so the book takes the first free place.
    engine::Button& book = MakeBookButton(content, slot, color, caption);
    (shownPart == 1 ? menu.collectionBookButton : menu.part2CollectionBookButton) = &book;
    (shownPart == 1 ? menu.collectionBookButtonText : menu.part2CollectionBookButtonText) = caption;
    menu.pages.push_back(&page);
    // Pushed together with the page, so that one index fits both lists. In a single-part menu
    // index 0 is that part, even when it is part 2.
    menu.titleIconSprite.push_back(art::LoadMenuIcon(resources, art::MenuIcon::Story));
    // With both parts, the menu starts on the first page. A lone part 2 must stay active.
    if (bBoth && shownPart == 2) pageNode.SetActive(false);
  }

  if (bBoth) {
    auto step = [&](const char* name, Vec2 position, bool bNext) -> engine::Button& {
      engine::Button& button = menus::MakeRoundButton(board, name, art::Chevron(64, 9, Color::White()), {0.5f, 0},
                                                      position, 100, menus::kAccent, Color::White());
      if (bNext) button.GetNode().SetLocalScale({-1, 1, 1});
      // At either end of the pages its chevron greys out with it.
      auto& follower = button.GetNode().AddComponent<UpdateImageColorOnPressed>();
      // Depends on MakeRoundButton naming its picture's node "Icon".
      follower.targetGraphics = {button.GetNode().Find("Icon")->GetComponent<engine::UiImage>()};
      return button;
    };
    menu.prevButton = &step("PrevButton", {-330, 70}, false);
    menu.nextButton = &step("NextButton", {330, 70}, true);
    Node& dots = board.CreateChild("Pagination");
    ui::AddRect(dots, {0.5f, 0}, {0, 70}, {200, 40});
    for (int k = 0; k < 2; ++k) {
      // The two dots stand at -30 and 30.
      menus::AddPageDot(dots, "Page" + std::to_string(k + 1), {(k - 0.5f) * 60, 0}, 30);
    }
    menu.pagination = &dots;
  } else {
    // Inside an episode nothing else on screen closes the menu, and not every phone has a back key.
    engine::Button& close = menus::MakeRoundButton(board, "CloseButton", art::CrossMark(128, 16, Color::White()), {1, 1},
                                                   {-20, -20}, 100, menus::kAccent, Color::White());
    engine::Handle<Dreamy> self(menu);
    close.onClick.AddListener([self] {
      if (self) self->CloseButton();
    });
  }
  // Added to the shell's root after the board, so the announcement lies over the menu.
  menu.newStoryPopup = &BuildNewStoryPopup(*shell.root);
  return menu;
}

}  // namespace pixeltale
