/*
 * Builds the whole collection book scene: cameras and canvas, a board with the pages of both story
 * parts, the texts, the buttons, the page dots, the after-story popup and a black cover for
 * fading. The widgets are handed to one CollectionBook component by pointer, and that component
 * runs the book afterwards. Order matters in two places: the illustrations are registered before
 * the pages spawn them, and the pages exist before the dots are counted.
 */
#include "scenes/menus/collection_book_scene.h"

#include <algorithm>
#include <string>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/menus/after_story_popup.h"
#include "game/menus/collection_book.h"
#include "game/state/image_info_manager.h"
#include "game/story/story_pictures.h"
#include "game/ui/touch_slide.h"
#include "scenes/common/image_cache.h"
#include "scenes/common/procedural_images.h"
#include "scenes/common/ui_builders.h"
#include "scenes/main/hub_art.h"
#include "scenes/main/menu_widgets.h"
#include "scenes/menus/menu_widgets.h"
#include "scenes/menus/story_widgets.h"
#include "scenes/menus/story_menu_art.h"
#include "scenes/story/illustration_templates.h"

namespace pixeltale {

namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;

// The pages, the flash and the registered illustrations all use this side, so that they cover the
// same square.
constexpr float kPictureSide = 720;
constexpr Vec2 kPictureCentre{0, 330};
constexpr Color kPaper = Color::FromHex(0xFBEFE3FF);
constexpr Color kSpine = Color::FromHex(0xC98A5AFF);
constexpr LocalizedText kAfterStory{"AFTER STORY", "ÉPILOGUE", "EPILOG", "アフターストーリー", "애프터 스토리", "ЭПИЛОГ",
                                    "EPÍLOGO"};

// The pages of a story part: each its illustration and, over it, the cover of an unsolved picture.
Node& MakePart(Node& board, int part, engine::World& world) {
  Node& pages = board.CreateChild("Part" + std::to_string(part));
  ui::AddRect(pages, {0.5f, 0.5f}, kPictureCentre, {kPictureSide, kPictureSide});
  // One sprite serves all covers of the part. The cache goes by name, so code that asks for
  // "padlock" elsewhere must mean the same drawing at the same size.
  const engine::Sprite padlock = engine::Sprite::FromImage(art::Cached("padlock", [] { return art::Padlock(128); }));
  // Pages follow the container's order, and pictures of the other part are skipped, so a child's
  // index is its page number within this part and not its key.
  for (const auto& [key, info] : ImageInfoManager::Instance().bigImageInfoContainer) {
    if (CollectionPartOfKey(key) != part) continue;
    Node& page = pages.CreateChild("Page");
    page.AddComponent<engine::UiRect>().Stretch();
    // Illustrations are spawned by their key as a name. Where there is none, an empty node of that
    // name takes its place, so a page always holds the picture first and the cover second.
    if (!world.Spawn(std::to_string(key), &page)) page.CreateChild(std::to_string(key)).AddComponent<engine::UiRect>();
    Node& cover = page.CreateChild("Cover");
    auto& coverRect = cover.AddComponent<engine::UiRect>();
    // Stretching ties the cover to the page, and the size delta then adds 28 in all, 14 on each
    // side: 748 over a picture of 720.
    coverRect.Stretch();
    // A little larger than the picture, so that its rounded corners still hide the picture's.
    coverRect.SetSizeDelta({28, 28});
    ui::AddPanel(cover, menus::kQuiet);
    Node& lock = cover.CreateChild("Lock");
    ui::AddRect(lock, {0.5f, 0.5f}, {0, 40}, {200, 200});
    menu_ui::AddPicture(lock, padlock);
    Node& unknown = cover.CreateChild("Unknown");
    ui::AddRect(unknown, {0.5f, 0.5f}, {0, -130}, {400, 110});
    ui::AddLabel(unknown, "???", 80, menus::kMuted);
  }
  return pages;
}

AfterStoryPopup& MakeAfterStoryPopup(Node& parent) {
  menus::PopupShell shell = menus::MakePopupShell(parent, "AfterStoryPopup", {900, 1100});
  auto& popup = shell.root->AddComponent<AfterStoryPopup>();
  popup.backgroundImage = shell.backdrop;
  popup.boardList = {engine::Handle<Node>(*shell.board)};
  Node& title = shell.board->CreateChild("Title");
  ui::AddRect(title, {0.5f, 1}, {0, -110}, {700, 100});
  menus::AddLocalizedLabel(title, kAfterStory, 60, menus::kAccent);
  popup._descText = &menus::AddFittedText(*shell.board, "Desc", {0.5f, 0.5f}, {0, -60}, {780, 820}, 42, menus::kInk);
  popup._descText->lineSpacing = 1.15f;
  // The listener keeps a handle and tests it before the call, so a press does nothing once the
  // popup is gone.
  engine::Handle<AfterStoryPopup> self(popup);
  menus::MakeRoundButton(*shell.board, "CloseButton", art::CrossMark(128, 16, Color::White()), {1, 1}, {-20, -20}, 110,
                         menus::kAccent, Color::White())
      .onClick.AddListener([self] {
        if (self) self->CloseButton();
      });
  return popup;
}

engine::Button& MakeStepButton(Node& board, const char* name, Vec2 position, bool bNext) {
  engine::Button& button = menus::MakeRoundButton(board, name, art::Chevron(64, 9, Color::White()), {0.5f, 0}, position,
                                                  120, menus::kAccent, Color::White());
  // Both buttons use one chevron drawing; a negative x scale mirrors it for "next".
  if (bNext) button.GetNode().SetLocalScale({-1, 1, 1});
  return button;
}

}  // namespace

void BuildCollectionBookScene(engine::World& world) {
  Node& cameraNode = world.CreateNode("Main Camera");
  cameraNode.SetTag("MainCamera");
  auto& camera = cameraNode.AddComponent<engine::Camera>();
  camera.backgroundColor = kSpine;
  // Clears the bit of the UI layer, so this camera draws only the background and leaves the
  // interface to the UI camera. Were the layer 5, the mask would lack just the bit of value 32.
  camera.cullingMask = ~(1u << ui::kUiLayer);
  ui::CanvasParts parts = ui::MakeCanvas(world, ui::MakeUiCamera(world));
  ui::KeepPortraitLayoutWhole(parts);
  Node& safeArea = *parts.safeArea;
  // Must run before MakePart, which spawns these templates by name.
  RegisterIllustrations(world, kPictureSide);
  auto& book = safeArea.AddComponent<CollectionBook>();

  menus::PopupShell shell = menus::MakePopupShell(safeArea, "Book", {980, 1760});
  // The shell is made for popups that open later. The book has no Popup component to open it, so
  // it is activated and set to full scale here, and its backdrop stops taking touches.
  shell.root->SetActive(true);
  shell.board->SetLocalScale(1);
  shell.backdrop->bRaycastTarget = false;
  Node& board = *shell.board;
  // Relies on the shell creating the board's face as its second child; if there is no such child
  // or image, the colour is left alone.
  if (auto* face = board.Child(1) ? board.Child(1)->GetComponent<engine::UiImage>() : nullptr) face->color = kPaper;

  book.part1 = &MakePart(board, 1, world);
  book.part2 = &MakePart(board, 2, world);
  // Created after both parts, so it lies over the pages. It starts fully transparent and lets
  // touches through.
  Node& flash = board.CreateChild("Flash");
  ui::AddRect(flash, {0.5f, 0.5f}, kPictureCentre, {kPictureSide, kPictureSide});
  book._effectImage = &ui::AddImage(flash, art::SolidPixel(), Color::Black().WithAlpha(0));
  book._effectImage->bRaycastTarget = false;

  // The picture spans y 690 to -30, the title -55 to -145, the body -160 to -540 and the
  // after-story button -555 to -665. Moving or enlarging one of them means shifting the rest.
  book._storyTitleText = &menus::AddFittedText(board, "Title", {0.5f, 0.5f}, {0, -100}, {860, 90}, 60, menus::kInk);
  book._storyBodyText = &menus::AddFittedText(board, "Body", {0.5f, 0.5f}, {0, -350}, {860, 380}, 38, menus::kInk);
  book._storyBodyText->lineSpacing = 1.1f;
  book._pageText = &menus::AddFittedText(board, "PageText", {0.5f, 1}, {0, -70}, {300, 70}, 44, menus::kMuted);

  engine::Label* caption = nullptr;
  book._afterStoryButton = &menus::MakeWideButton(board, "AfterStoryButton", {0, -610}, {420, 110}, true, caption);
  auto& localized = caption->GetNode().AddComponent<LocalizedLabel>();
  localized.text = kAfterStory;
  localized.label = caption;

  book._prevButton = &MakeStepButton(board, "PrevButton", {-380, 90}, false);
  book._nextButton = &MakeStepButton(board, "NextButton", {380, 90}, true);
  Node& dots = board.CreateChild("Pagination");
  ui::AddRect(dots, {0.5f, 0}, {0, 90}, {560, 40});
  // Both parts share one row of dots, so it is built for the longer part.
  const int pages = std::max(book.part1->ChildCount(), book.part2->ChildCount());
  // The step is 40 up to 13 pages and then shrinks to keep the row within 540: 20 pages give 27.
  // The inner max avoids dividing by zero when there are no pages.
  const float step = std::min(40.0f, 540.0f / std::max(1, pages));
  for (int i = 0; i < pages; ++i) {
    // Centres the row around 0: five pages run from -80 to 80.
    menus::AddPageDot(dots, "Dot", {(i - (pages - 1) / 2.0f) * step, 0}, 22);
  }
  book.pagination = &dots;

  book._closeButton = &menus::MakeRoundButton(board, "CloseButton", art::CrossMark(128, 16, Color::White()), {1, 1},
                                              {-20, -20}, 110, menus::kAccent, Color::White());
  book._afterStoryPopup = &MakeAfterStoryPopup(safeArea);
  auto& swipe = board.AddComponent<TouchSlide>();
  // A swipe calls the book's own page events through a handle, tested first because the callbacks
  // live on the board and not on the book.
  engine::Handle<CollectionBook> bookHandle(book);
  swipe.onPrevious = [bookHandle] {
    if (bookHandle) bookHandle->PrevButtonEvent();
  };
  swipe.onNext = [bookHandle] {
    if (bookHandle) bookHandle->NextButtonEvent();
  };

  // A child of the canvas and not of the safe area, so the black reaches the screen's edges, and
  // created last to lie over everything. It starts opaque but does not catch touches.
  Node& cover = world.CreateNode("Fade", parts.canvas);
  cover.AddComponent<engine::UiRect>().Stretch();
  book._fadeImage = &cover.AddComponent<engine::UiImage>();
  book._fadeImage->color = Color::Black();
  book._fadeImage->bRaycastTarget = false;
}

}  // namespace pixeltale
