/*
 * Builds a whole episode scene in one pass: the camera, the root node with its controller and
 * animator, the canvas with its layers, and finally the background and characters. The pieces are
 * tied together through the chapter's fields, so the order of the builders follows what each one
 * needs to refer to. The black cover is created early because the story menu, button bar and popup
 * take it by reference, and the sibling order is put right near the end.
 */
#include "scenes/story/chapter_scene.h"

#include <string>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/board/canvas_manager.h"
#include "game/menus/dreamy.h"
#include "game/state/episodes.h"
#include "game/story/big_map_popup.h"
#include "game/story/chapter_menu_bar.h"
#include "game/story/episodes/chapter_episodes.h"
#include "game/ui/popup.h"
#include "scenes/common/image_cache.h"
#include "scenes/common/procedural_images.h"
#include "scenes/common/ui_builders.h"
#include "scenes/main/hub_art.h"
#include "scenes/main/menu_widgets.h"
#include "scenes/menus/dreamy_content.h"
#include "scenes/menus/menu_widgets.h"
#include "scenes/story/big_map_popup_content.h"
#include "scenes/story/chapter_menu_bar_content.h"
#include "scenes/story/chapter_panel_content.h"
#include "scenes/story/chapter_staging.h"
#include "scenes/tutorial/guide_hand.h"

namespace pixeltale {

namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;

constexpr Color kNight = Color::FromHex(0x1E2650FF);
constexpr Color kBanner = Color::FromHex(0x2E3552E6);
constexpr Color kBannerGold = Color::FromHex(0xFFD36BFF);
// Measured from the top centre of the safe area. The board's -200, the card's -116 and the mark's
// -150 put the puzzle mark at -466, so moving any of them calls for moving the hand too. The x
// suits a board in the middle of the row, as when the episode has one picture.
constexpr Vec2 kFirstCardHand{60, -449};
constexpr float kFirstCardHandTilt = 30;
constexpr LocalizedText kSkip{"Skip", "Passer", "Überspringen", "スキップ", "건너뛰기", "Пропустить", "Saltar"};

// The title banner: [0] the ribbon, [1] the title, [2] the gold line under it; all transparent.
Node& BuildTitle(Node& parent) {
  Node& banner = parent.CreateChild("Title");
  ui::AddRect(banner, {0.5f, 1}, {0, -860}, {980, 190});
  Node& ribbon = banner.CreateChild("Ribbon");
  ui::AddRect(ribbon, {0.5f, 0.5f}, {0, 10}, {960, 140});
  ui::AddPanel(ribbon, kBanner).color.a = 0;
  Node& text = banner.CreateChild("Text");
  ui::AddRect(text, {0.5f, 0.5f}, {0, 12}, {880, 110});
  auto& label = ui::AddLabel(text, "", 64, Color::White().WithAlpha(0));
  // A long title shrinks from 64 down to 30 instead of wrapping onto a second line.
  label.bBestFit = true;
  label.minSize = 30;
  label.maxSize = 64;
  label.bWordWrap = false;
  Node& line = banner.CreateChild("Line");
  ui::AddRect(line, {0.5f, 0.5f}, {0, -42}, {360, 8});
  menu_ui::AddPicture(line, engine::Sprite::FromImage(art::SolidPixel()), kBannerGold.WithAlpha(0)).bPreserveAspect = false;
  banner.SetActive(false);
  return banner;
}

Node& BuildSkipButton(Node& parent, EpisodeChapter& chapter) {
  Node& node = parent.CreateChild("SkipButton");
  ui::AddRect(node, {1, 1}, {-195, -104}, {330, 104});
  ui::AddPanel(node, Color::White().WithAlpha(0.92f));
  Node& text = node.CreateChild("Text");
  // Wide enough for the German and Russian words at the caption's size.
  ui::AddRect(text, {0.5f, 0.5f}, {-32, 0}, {236, 80});
  menus::FitCaption(menus::AddLocalizedLabel(text, kSkip, 40, menus::kInk));
  Node& arrow = node.CreateChild("Arrow");
  ui::AddRect(arrow, {1, 0.5f}, {-48, 0}, {40, 40});
  auto& chevron = menu_ui::AddPicture(
      arrow, engine::Sprite::FromImage(art::Cached("skip chevron", [] { return art::Chevron(64, 10, Color::White()); })), menus::kAccent);
  chevron.GetNode().SetLocalRotation(180);
  // The listener keeps a handle instead of a reference, so a press that arrives after the chapter
  // is gone does nothing.
  engine::Handle<EpisodeChapter> self(chapter);
  node.AddComponent<engine::Button>().onClick.AddListener([self] {
    if (self) self->SkipButton();
  });
  node.SetActive(false);
  return node;
}

}  // namespace

void BuildChapterScene(engine::World& world, int index) {
  // The index goes straight into the episode list, so callers must pass one that exists.
  const Episode& episode = Episodes()[static_cast<size_t>(index)];
  Node& cameraNode = world.CreateNode("Main Camera");
  cameraNode.SetTag("MainCamera");
  cameraNode.SetLocalPosition({0, 0, -10});
  auto& camera = cameraNode.AddComponent<engine::Camera>();
  camera.orthographicSize = Chapter::kCameraSize;
  camera.backgroundColor = kNight;
  // Leaves the UI layer to the canvas's own camera; with that bit set, this one would draw the
  // interface as well.
  camera.cullingMask = ~(1u << ui::kUiLayer);

  Node& root = world.CreateNode(episode.scene);
  EpisodeChapter& chapter = AddEpisodeChapter(root, index);
  // The animator has to share the node with the chapter: timeline events look for EpisodeChapter
  // on the node being animated, and StageEpisode fetches the animator from this same root.
  auto& animator = root.AddComponent<engine::Animator>();
  chapter.animator = &animator;

  ui::CanvasParts parts = ui::MakeCanvas(world, ui::MakeUiCamera(world));
  Node& safeArea = *parts.safeArea;
  auto& canvasManager = parts.canvas->AddComponent<CanvasManager>();
  canvasManager.safeArea = safeArea.GetComponent<engine::UiRect>();
  chapter.canvasManager = &canvasManager;
  chapter.canvasRT = parts.canvas->GetComponent<engine::UiRect>();

  Node& coverNode = parts.canvas->CreateChild("Fade");
  coverNode.AddComponent<engine::UiRect>().Stretch();
  auto& cover = coverNode.AddComponent<engine::UiImage>();
  cover.color = Color::Black();
  // The cover stretches over the whole canvas, so it must let presses through to what lies below.
  cover.bRaycastTarget = false;
  chapter._fadeImage = &cover;

  chapter._title = &BuildTitle(safeArea);
  BigMapPopup& popup = BuildBigMapPopup(safeArea, cover);
  // Episodes 0 to 6 get the story menu of part 1, and 7 onwards that of part 2.
  Dreamy& dreamy = BuildDreamy(safeArea, index < 7 ? 1 : 2, cover);
  BasedUI& bar = BuildChapterMenuBar(safeArea, dreamy, cover);
  // Takes the bar's node out of the safe area and into the panel as board 0, so the bar has to be
  // built first.
  Popup& panel = BuildChapterPanel(safeArea, bar.GetNode(), episode.pictures, chapter, popup);
  chapter._chapterUI = &panel;
  chapter._optionToggle = bar.optionToggle;
  chapter._dreamy = &dreamy.GetNode();
  chapter._skipButton = &BuildSkipButton(safeArea, chapter);
  // The first run points at the first picture's card: at its puzzle mark from above the card's
  // right shoulder, tilted so that it stays clear of the number over the mark and of the size
  // and progress under it.
  if (index == 0) {
    chapter._fingerImage = &MakeGuideHand(safeArea, "Finger", {0.5f, 1}, kFirstCardHand, 120);
    chapter._fingerImage->GetNode().Parent()->SetLocalRotation(kFirstCardHandTilt);
  }
  // Over the panel: the story menu, then the picture, then the cover.
  dreamy.GetNode().SetAsLastSibling();
  popup._chapter = &chapter;
  popup.GetNode().SetActive(false);
  popup.GetNode().SetAsLastSibling();
  chapter.bigMapPopup = &popup;
  // The cover is the canvas's own child, not the safe area's, so this one move puts it above the
  // popup and the menu alike.
  coverNode.SetAsLastSibling();

  // Needs the animator added above; without it the characters would be placed but given no
  // timeline.
  StageEpisode(root, chapter, index);
}

}  // namespace pixeltale
