/*
 * Builds the big-picture popup node by node and hands the parts to the BigMapPopup component that
 * works with them. The reveal effects and illustrations are registered as world templates first,
 * and the popup receives the two effects by name. The backing, the illustration and the tiles are
 * then added in that order around one shared centre, so the tiles cover the picture until they
 * give way. Captions, progress, story text and buttons are placed around that square.
 */
#include "scenes/story/big_map_popup_content.h"

#include <memory>
#include <string>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/state/image_info_manager.h"
#include "game/story/big_map_popup.h"
#include "game/story/illustration.h"
#include "game/ui/rect_mirror.h"
#include "scenes/common/image_cache.h"
#include "scenes/common/procedural_images.h"
#include "scenes/common/ui_builders.h"
#include "scenes/main/menu_widgets.h"
#include "scenes/menus/menu_art.h"
#include "scenes/menus/menu_widgets.h"
#include "scenes/menus/story_widgets.h"
#include "scenes/menus/stage_art.h"
#include "scenes/story/illustration_templates.h"
#include "scenes/tutorial/guide_hand.h"

namespace pixeltale {

namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;

constexpr float kGridSide = 800;
// Five tiles to a side give a step of 160; the tile side of 154 leaves a gap of 6 between
// neighbours.
constexpr float kTileStep = kGridSide / 5;
constexpr float kTileSide = kTileStep - 6;
constexpr Vec2 kGridCentre{0, 170};
// These names serve both as template keys and as the names of the nodes made from them; the popup
// is given the same constants.
constexpr const char* kTileEffect = "BigTileRevealEffect";
constexpr const char* kIllustEffect = "BigIllustRevealEffect";
constexpr Color kGlow = Color::FromHex(0xFFE9A8FF);
constexpr Color kTileRim = Color::FromHex(0x8FA3D9FF);

void RegisterEffects(engine::World& world) {
  // The factory runs for each instance, not here, so it captures nothing and builds only from
  // constants and its arguments.
  world.Templates().Register(kTileEffect, [](engine::World& w, Node* parent) -> Node& {
    Node& effect = w.CreateNode(kTileEffect, parent);
    ui::AddRect(effect, {0.5f, 0.5f}, {0, 0}, {kTileSide * 1.3f, kTileSide * 1.3f});
    auto& image = effect.AddComponent<engine::UiImage>();
    image.sprite = engine::ShapeSprites::SoftCircle(256);
    image.color = kGlow;
    image.bRaycastTarget = false;
    // Grows in turned and oversized, settling on the tile.
    effect.SetLocalScale(1.8f);
    // The starting pose only: the rect is about 200 units wide, so at scale 1.8 it begins near 360
    // and has to be animated down to fit.
    effect.SetLocalRotation(45);
    return effect;
  });
  world.Templates().Register(kIllustEffect, [](engine::World& w, Node* parent) -> Node& {
    Node& effect = w.CreateNode(kIllustEffect, parent);
    // The extra 60 lets the glow reach 30 units past the grid on every side.
    ui::AddRect(effect, {0.5f, 0.5f}, {0, 0}, {kGridSide + 60, kGridSide + 60});
    auto glow = engine::ShapeSprites::SoftRoundedRect(160, 160, 48, 30);
    auto& image = effect.AddComponent<engine::UiImage>();
    image.sprite = glow.sprite;
    // Slicing stretches the middle of the small glow picture and keeps its soft corners
    // undistorted at 860 units.
    image.type = engine::ImageType::Sliced;
    image.border = glow.border;
    image.color = Color::White();
    image.bRaycastTarget = false;
    return effect;
  });
  RegisterIllustrations(world, kGridSide);
}

engine::Sprite TileBack(bool bSaved) {
  // The two states need separate cache keys; under a shared key the second request would get the
  // first one's picture.
  return engine::Sprite::FromImage(art::Cached(bSaved ? "big tile back saved" : "big tile back", [bSaved] {
    return art::StageSlot(160, 164, 1, 1, bSaved, bSaved ? menus::kAccent : kTileRim);
  }));
}

}  // namespace

BigMapPopup& BuildBigMapPopup(Node& safeArea, engine::UiImage& cover) {
  RegisterEffects(safeArea.GetWorld());
  // Over the whole canvas, so that one backdrop dims the screen beyond a narrowed safe area too;
  // the board keeps to the safe area.
  Node& canvas = safeArea.Parent() ? *safeArea.Parent() : safeArea;
  menus::PopupShell shell = menus::MakePopupShell(canvas, "BigMapPopup", {960, 1560});
  // Needed only when the shell hangs on the safe area's parent: its area then takes the safe
  // area's rect from the mirror. Without a parent the shell is already inside the safe area.
  if (&canvas != &safeArea) shell.area->GetNode().AddComponent<RectMirror>().target = safeArea.GetComponent<engine::UiRect>();
  auto& popup = shell.root->AddComponent<BigMapPopup>();
  popup.backgroundImage = shell.backdrop;
  popup.boardList = {engine::Handle<Node>(*shell.board)};
  // Index 0 is the unsaved back and 1 the saved one; the tiles below start with index 0.
  popup.tileSprites = {TileBack(false), TileBack(true)};
  popup.tileEffectTemplate = kTileEffect;
  popup.illustEffectTemplate = kIllustEffect;
  popup._fadeImage = &cover;
  Node& board = *shell.board;

  popup.modeText = &menus::AddFittedText(board, "Mode", {0, 1}, {190, -70}, {300, 60}, 40, menus::kAccent);
  popup.sizeText = &menus::AddFittedText(board, "Size", {1, 1}, {-250, -70}, {220, 60}, 40, menus::kMuted);
  popup._storyTitleText = &menus::AddFittedText(board, "Title", {0.5f, 1}, {0, -150}, {820, 90}, 60, menus::kInk);

  Node& back = board.CreateChild("TileBack");
  ui::AddRect(back, {0.5f, 0.5f}, kGridCentre, {kGridSide + 24, kGridSide + 24});
  ui::AddPanel(back, menus::kRow).bRaycastTarget = false;
  popup._tileBackImage = &back;
  Node& illust = board.CreateChild("Illust");
  ui::AddRect(illust, {0.5f, 0.5f}, kGridCentre, {kGridSide, kGridSide});
  popup._illust = &illust;
  Node& tiles = board.CreateChild("Tiles");
  ui::AddRect(tiles, {0.5f, 0.5f}, kGridCentre, {kGridSide, kGridSide});
  for (int t = 0; t < BigMapPopup::kTileCount; ++t) {
    Node& tile = tiles.CreateChild("Tile" + std::to_string(t));
    // Tiles run row by row from the top left: tile 0 lies at (-320, 320) from the grid's centre,
    // tile 12 at (0, 0) and tile 24 at (320, -320).
    ui::AddRect(tile, {0.5f, 0.5f}, {(t % 5 - 2) * kTileStep, (2 - t / 5) * kTileStep}, {kTileSide, kTileSide});
    tile.AddComponent<engine::UiImage>().sprite = popup.tileSprites[0];
    tile.AddComponent<engine::Button>();
  }
  popup._tiles = &tiles;
  // The first run points at the middle one of the first story picture's playable tiles.
  popup._fingerImage[1] = &MakeGuideHand(board, "Finger", {0.5f, 0.5f}, kGridCentre + Vec2{30, kTileSide / 2 + 12}, 120);

  // The grid's lower edge is at 170 - 400 = -230, so this line sits 60 below it at -290; the swap
  // button uses the same height.
  popup._progressText = &menus::AddFittedText(board, "Progress", {0.5f, 0.5f}, {0, kGridCentre.y - kGridSide / 2 - 60}, {400, 70},
                                 46, menus::kMuted);
  popup._storyText = &menus::AddFittedText(board, "Story", {0.5f, 0}, {0, 170}, {840, 300}, 38, menus::kInk);
  popup._storyText->lineSpacing = 1.1f;

  popup._swapButton = &menus::MakeRoundButton(board, "SwapButton", menu_art::ResetArrow(160),
                                              {0.5f, 0.5f}, {kGridSide / 2 - 10, kGridCentre.y - kGridSide / 2 - 60},
                                              100, menus::kAccentSoft, menus::kAccent);
  // The listener holds a handle instead of a reference, so a click that arrives after the popup is
  // gone does nothing.
  engine::Handle<BigMapPopup> self(popup);
  menus::MakeRoundButton(board, "CloseButton", art::CrossMark(128, 16, Color::White()), {1, 1}, {-20, -20}, 110,
                         menus::kAccent, Color::White())
      .onClick.AddListener([self] {
        if (self) self->CloseButton();
      });
  return popup;
}

}  // namespace pixeltale
