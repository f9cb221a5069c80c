/*
 * Provides the popup that asks for a store review, as a template that the world can build on
 * demand. Registering stores only the builder; the nodes are made when the template is
 * instantiated. The builder creates a canvas, a shell with a heart and a question, and two buttons
 * whose listeners call back into the ReviewPopup controller on the canvas root.
 */
#include "scenes/menus/review_popup_content.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/label.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/ui_image.h"
#include "game/menus/review_popup.h"
#include "scenes/common/procedural_images.h"
#include "scenes/common/ui_builders.h"
#include "scenes/menus/menu_widgets.h"

namespace pixeltale {

namespace {

// Over the success board it is asked from.
constexpr int kReviewSortingOrder = 90;
constexpr engine::Color kHeart = engine::Color::FromHex(0xF0506EFF);
constexpr engine::Color kHeartShine = engine::Color::FromHex(0xFFC2CEFF);

engine::Node& BuildReviewPopup(engine::World& world, engine::Node* parent) {
  // The node carries the same name as the template it is built from,
  // StoreReviewPrompt::kTemplateName.
  engine::Node& root = world.CreateNode(StoreReviewPrompt::kTemplateName, parent);
  auto& canvas = root.AddComponent<engine::Canvas>();
  canvas.sortingOrder = kReviewSortingOrder;
  auto& scaler = root.AddComponent<engine::CanvasScaler>();
  scaler.SetReferenceResolution({1080, 1920});
  scaler.SetMatchShortSide(true);

  const engine::Vec2 size{860, 760};
  menus::PopupShell shell = menus::MakePopupShell(root, "Popup", size);
  // The controller sits on the canvas root, not on the shell, so the shell itself has to be active
  // for the popup to be seen.
  shell.root->SetActive(true);
  auto& popup = root.AddComponent<ReviewPopup>();
  popup.backgroundImage = shell.backdrop;
  popup.boardList = {engine::Handle<engine::Node>(*shell.board)};

  engine::Node& badge = shell.board->CreateChild("Badge");
  ui::AddRect(badge, {0.5f, 1}, {0, -140}, {170, 170});
  ui::AddImage(badge, engine::ShapeSprites::Circle(256).image, menus::kAccentSoft).bRaycastTarget = false;
  engine::Node& heart = badge.CreateChild("Heart");
  ui::AddRect(heart, {0.5f, 0.5f}, {0, -4}, {120, 120});
  // The heart is drawn in its final colours, so the image's tint stays white.
  popup.image = &ui::AddImage(heart, art::Heart(160, kHeart, kHeartShine, false), engine::Color::White());
  popup.image->bRaycastTarget = false;

  engine::Node& context = shell.board->CreateChild("Context");
  ui::AddRect(context, {0.5f, 0.5f}, {0, 40}, {740, 190});
  popup.context = &ui::AddLabel(context, "Do you like our game? Please write a review!", 46, menus::kInk);
  menus::FitText(*popup.context, 24);

  // The listeners capture a handle and test it before each call, so a click does nothing once the
  // popup is gone.
  engine::Handle<ReviewPopup> self(popup);
  engine::Label* caption = nullptr;
  engine::Button& back = menus::MakeWideButton(*shell.board, "Return", {-190, -250}, {320, 130}, false, caption);
  // The cross stands in for the caption. It must be hidden before the second button is made,
  // because that call points `caption` at another label.
  caption->GetNode().SetActive(false);
  engine::Node& cross = back.GetNode().CreateChild("Icon");
  ui::AddRect(cross, {0.5f, 0.5f}, {0, 0}, {84, 84});
  ui::AddImage(cross, art::CrossMark(128, 16, engine::Color::White()), menus::kInk).bRaycastTarget = false;
  back.onClick.AddListener([self] {
    if (self) self->ReturnButton();
  });
  // With centres at -190 and 190 and a width of 320, the two buttons leave 60 units between them.
  engine::Button& go = menus::MakeWideButton(*shell.board, "Go", {190, -250}, {320, 130}, true, caption);
  caption->text = "★★★★★";
  go.onClick.AddListener([self] {
    if (self) self->GoButton();
  });
  return root;
}

}  // namespace

void RegisterReviewPopup(engine::World& world) {
  world.Templates().Register(StoreReviewPrompt::kTemplateName, BuildReviewPopup);
}

}  // namespace pixeltale
