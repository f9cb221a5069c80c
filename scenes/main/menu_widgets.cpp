/*
 * Supplies the small pieces the hub's menu is built from: pictures, round button faces and the
 * inside of a popup. All of them add components to nodes that must not have these yet.
 */
#include "scenes/common/image_cache.h"
#include "scenes/main/menu_widgets.h"

#include "engine/core/node.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/ui/popup.h"
#include "scenes/common/ui_builders.h"
#include "scenes/main/hub_art.h"

namespace pixeltale::menu_ui {

engine::UiImage& AddPicture(engine::Node& node, const engine::Sprite& sprite, engine::Color color) {
  auto& image = node.AddComponent<engine::UiImage>();
  image.sprite = sprite;
  image.color = color;
  image.bPreserveAspect = true;
  image.bRaycastTarget = false;
  return image;
}

// The side is the diameter of the visible disc, not of the node: 200 gives a node of 250 by 250,
// and anchored children refer to the larger size.
engine::Node& MakeRoundFace(engine::Node& parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 position,
                            float side, engine::Color color) {
  engine::Node& node = parent.CreateChild(name);
  // The face image carries its own shadow, so the node's children stay free for the content.
  ui::AddRect(node, anchor, position, {side * art::kShadowedCircleScale, side * art::kShadowedCircleScale});
  auto& face = node.AddComponent<engine::UiImage>();
  // One 256-pixel picture serves faces of every size; the colour is set per face, not painted in.
  face.sprite = engine::Sprite::FromImage(art::Cached("shadowed circle", [] { return art::ShadowedCircle(256); }));
  face.color = color;
  return node;
}

void SetUpPopup(Popup& popup, engine::Node& root, engine::Vec2 cardPosition, engine::Vec2 cardSize, engine::Node*& card) {
  root.AddComponent<engine::UiRect>().Stretch();
  engine::Node& backdrop = root.CreateChild("Backdrop");
  backdrop.AddComponent<engine::UiRect>().Stretch();
  auto& dim = backdrop.AddComponent<engine::UiImage>();
  // Starts fully clear; the popup is told its target alpha of 0.45 below. The backdrop is created
  // before the card so that it lies behind it.
  dim.color = menus::kBackdrop.WithAlpha(0);
  engine::Node& board = root.CreateChild("Card");
  ui::AddRect(board, {0.5f, 0.5f}, cardPosition, cardSize);
  ui::AddPanel(board, engine::Color::White());
  board.SetLocalScale(0);
  popup.backgroundImage = &dim;
  popup.backgoundAlpha = 0.45f;
  popup.boardList = {&board};
  root.SetActive(false);
  card = &board;
}

}  // namespace pixeltale::menu_ui
