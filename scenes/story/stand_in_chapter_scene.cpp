/*
 * Builds the scene of one episode from its scene name: cameras and canvas, the chapter heading, a
 * home button, a panel of stage boards, the big-picture popup and a black cover for fades. The
 * name is matched against the episode list, and the pictures of the match decide how many boards
 * there are and how tall the panel is. StandInChapter on the safe area is the hub: it is given the
 * panel, popup and cover, while the boards and the popup point back to it. The popup must exist
 * before the boards, which store its address.
 */
#include "scenes/story/stand_in_chapter_scene.h"

#include <string>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_image.h"
#include "game/menus/dreamy.h"
#include "game/state/episodes.h"
#include "game/state/image_info_manager.h"
#include "game/story/big_map_popup.h"
#include "game/story/stage_button.h"
#include "game/story/stand_in_chapter.h"
#include "game/ui/popup.h"
#include "scenes/common/image_cache.h"
#include "scenes/common/procedural_images.h"
#include "scenes/common/ui_builders.h"
#include "scenes/main/hub_art.h"
#include "scenes/main/menu_widgets.h"
#include "scenes/menus/menu_art.h"
#include "scenes/menus/menu_widgets.h"
#include "scenes/story/big_map_popup_content.h"

namespace pixeltale {

namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;

constexpr Color kSky = Color::FromHex(0x2B3A67FF);
constexpr Vec2 kStageSize{760, 200};

// "Chapter1_4" reads "1-4".
std::string EpisodeNumber(const std::string& scene) {
  // The name must contain a digit: without one the search yields npos and substr throws
  // std::out_of_range. Only the first underscore after that digit becomes a dash.
  std::string digits = scene.substr(scene.find_first_of("0123456789"));
  if (auto bar = digits.find('_'); bar != std::string::npos) digits[bar] = '-';
  return digits;
}

void MakeStageBoard(Node& panel, int index, int count, int key, StandInChapter& chapter, BigMapPopup& popup,
                    const engine::Resources& resources) {
  const ImageInfo* info = ImageInfoManager::Instance().bigImageInfoContainer.Find(key);
  Node& node = panel.CreateChild("Stage" + std::to_string(key));
  // Boards are stacked 230 apart with index 0 on top. Three of them sit at y 190, -40 and -270;
  // the constant -40 moves the column down, leaving more room above it than below.
  ui::AddRect(node, {0.5f, 0.5f}, {0, ((count - 1) / 2.0f - index) * (kStageSize.y + 30) - 40}, kStageSize);
  ui::AddPanel(node, menus::kRow);
  auto& stage = node.AddComponent<StageButton>();
  stage._imageKey = key;
  stage._boardImage = &node.AddComponent<engine::Button>();
  stage._bigMapPopup = &popup;
  stage.chapter = &chapter;
  Node& state = node.CreateChild("State");
  ui::AddRect(state, {0, 0.5f}, {110, 0}, {120, 120});
  stage._stateImage = &menu_ui::AddPicture(state, art::LoadMenuIcon(resources, art::MenuIcon::Unsolved));
  stage._clearSprite = engine::Sprite::FromImage(art::Cached("stage clear mark", [] { return menu_art::CheckMark(120); }));
  Node& size = node.CreateChild("Size");
  ui::AddRect(size, {0, 0.5f}, {330, 30}, {260, 70});
  // The stored size counts blocks of five cells, so 2 reads "10x10". A key without picture info
  // still gets a board, labelled "0x0".
  const int side = info ? info->size * 5 : 0;
  ui::AddLabel(size, std::to_string(side) + "x" + std::to_string(side), 44, menus::kInk);
  Node& progress = node.CreateChild("Progress");
  ui::AddRect(progress, {0, 0.5f}, {330, -35}, {260, 60});
  stage._progressText = &ui::AddLabel(progress, "", 38, menus::kMuted);
  for (int i = 0; i < 2; ++i) {
    Node& mark = node.CreateChild("Clear" + std::to_string(i + 1));
    // Measured from the right edge, the first mark sits at -90 and the second to its left at -160,
    // in the softer accent.
    ui::AddRect(mark, {1, 0.5f}, {-90.0f - 70 * i, 0}, {64, 64});
    menu_ui::AddPicture(mark, engine::ShapeSprites::Circle(128), i ? menus::kAccentSoft : menus::kAccent);
    (i ? stage._clearImage2 : stage._clearImage1) = &mark;
  }
}

}  // namespace

void BuildStandInChapterScene(engine::World& world, const std::string& name) {
  const auto& resources = world.GetServices().resources;
  Node& cameraNode = world.CreateNode("Main Camera");
  cameraNode.SetTag("MainCamera");
  auto& camera = cameraNode.AddComponent<engine::Camera>();
  camera.backgroundColor = kSky;
  // The main camera draws all layers except the UI layer, which is left to the UI camera made
  // below.
  camera.cullingMask = ~(1u << ui::kUiLayer);
  ui::CanvasParts parts = ui::MakeCanvas(world, ui::MakeUiCamera(world));
  Node& safeArea = *parts.safeArea;
  auto& chapter = safeArea.AddComponent<StandInChapter>();

  Node& title = safeArea.CreateChild("ChapterName");
  ui::AddRect(title, {0.5f, 1}, {0, -260}, {900, 110});
  menus::AddLocalizedLabel(title, kChapterCaption, 80, Color::White());
  Node& number = safeArea.CreateChild("EpisodeNumber");
  ui::AddRect(number, {0.5f, 1}, {0, -370}, {600, 110});
  ui::AddLabel(number, EpisodeNumber(name), 96, menus::kAccentSoft);

  Node& home = menu_ui::MakeRoundFace(safeArea, "HomeButton", {0, 1}, {110, -110}, 130);
  Node& homeIcon = home.CreateChild("Icon");
  ui::AddRect(homeIcon, {0.5f, 0.5f}, {0, 4}, {84, 84});
  menu_ui::AddPicture(homeIcon, art::LoadMenuIcon(resources, art::MenuIcon::Home));
  // The listener holds a handle and tests it, so a click after the chapter component is gone does
  // nothing.
  engine::Handle<StandInChapter> self(chapter);
  home.AddComponent<engine::Button>().onClick.AddListener([self] {
    if (self) self->HomeButton();
  });

  // The cover hangs under the canvas rather than the safe area, so it also reaches the screen's
  // margins. It ignores raycasts, so it does not swallow taps.
  Node& coverNode = safeArea.GetWorld().CreateNode("Fade", parts.canvas);
  coverNode.AddComponent<engine::UiRect>().Stretch();
  auto& cover = coverNode.AddComponent<engine::UiImage>();
  cover.color = Color::Black();
  cover.bRaycastTarget = false;

  // A name that matches no episode leaves this null: the panel is then 120 high and empty, and the
  // rest of the scene is still built.
  const Episode* episode = nullptr;
  for (const auto& e : Episodes())
    if (name == e.scene) episode = &e;
  const int count = episode ? static_cast<int>(episode->pictures.size()) : 0;
  menus::PopupShell panel = menus::MakePopupShell(safeArea, "ChapterUI", {860, count * (kStageSize.y + 30) + 120});
  auto& panelPopup = panel.root->AddComponent<Popup>();
  panelPopup.boardList = {engine::Handle<Node>(*panel.board)};
  // The backdrop must not take taps, or it could block the home button, which stays in use beside
  // this panel.
  panel.backdrop->bRaycastTarget = false;
  chapter._chapterUI = &panelPopup;

  BigMapPopup& popup = BuildBigMapPopup(safeArea, cover);
  popup._chapter = &chapter;
  popup.GetNode().SetActive(false);
  chapter.bigMapPopup = &popup;
  chapter._fadeImage = &cover;
  int index = 0;
  if (episode)
    for (int key : episode->pictures) MakeStageBoard(*panel.board, index++, count, key, chapter, popup, resources);
  // Moved to the end once the rest is built, so that the cover lies over its siblings on the
  // canvas.
  coverNode.SetChildIndex(parts.canvas->ChildCount() - 1);
}

}  // namespace pixeltale
