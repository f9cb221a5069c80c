/*
 * Builds the popup that says the hints have run out and offers an advert in return for more. It
 * puts a popup shell on a canvas of its own, adds the controller to the shell's root, and then
 * fills the board with a badge, a message and two buttons. No click listener is added here: the
 * parts and the puzzle are stored in the controller's fields, and the controller gets both faces
 * of the advert button to choose from.
 */
#include "scenes/menus/not_enough_hint_content.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_image.h"
#include "game/menus/not_enough_hint.h"
#include "game/puzzle/ingame.h"
#include "scenes/common/image_cache.h"
#include "scenes/common/procedural_images.h"
#include "scenes/common/ui_builders.h"
#include "scenes/menus/menu_art.h"
#include "scenes/menus/menu_widgets.h"

namespace pixeltale {

namespace {

// Over the puzzle's interface, below the success board's review request.
constexpr int kSortingOrder = 80;
constexpr engine::Color kBulb = engine::Color::FromHex(0xFFC94AFF);

}  // namespace

NotEnoughHint& BuildNotEnoughHint(engine::World& world, Ingame& ingame) {
  // Its own canvas, so that the backdrop covers the whole screen beyond the puzzle's safe area.
  engine::Node& root = world.CreateNode("NotEnoughHintCanvas");
  root.AddComponent<engine::Canvas>().sortingOrder = kSortingOrder;
  auto& scaler = root.AddComponent<engine::CanvasScaler>();
  scaler.SetReferenceResolution({1080, 1920});
  scaler.SetMatchShortSide(true);
  // In the 1080 x 1920 reference units set above, a board 860 wide leaves 220 units of the width
  // free.
  const engine::Vec2 size{860, 720};
  menus::PopupShell shell = menus::MakePopupShell(root, "NotEnoughHint", size);
  // Hidden before the controller exists, so that it prepares its button only when opened.
  shell.root->SetActive(false);
  auto& popup = shell.root->AddComponent<NotEnoughHint>();
  popup.ingame = &ingame;
  popup.backgroundImage = shell.backdrop;
  popup.boardList = {engine::Handle<engine::Node>(*shell.board)};

  engine::Node& badge = shell.board->CreateChild("Badge");
  ui::AddRect(badge, {0.5f, 1}, {0, -140}, {170, 170});
  // The circle and the bulb on it are decoration, so neither is a target for touches.
  ui::AddImage(badge, engine::ShapeSprites::Circle(256).image, menus::kAccentSoft).bRaycastTarget = false;
  engine::Node& bulb = badge.CreateChild("Bulb");
  ui::AddRect(bulb, {0.5f, 0.5f}, {0, 0}, {124, 124});
  ui::AddImage(bulb, art::Cached("light bulb", [] { return menu_art::LightBulb(160); }), kBulb).bRaycastTarget = false;

  engine::Node& desc = shell.board->CreateChild("DescText");
  ui::AddRect(desc, {0.5f, 0.5f}, {0, 40}, {740, 150});
  popup.descText = &ui::AddLabel(desc, "Not enough hints.", 52, menus::kInk);
  menus::FitText(*popup.descText, 26);

  engine::Button& close = menus::MakeRoundButton(*shell.board, "CloseButton",
                                                 art::Cached("close cross", [] { return art::CrossMark(128, 16, engine::Color::White()); }),
                                                 {1, 1}, {-70, -70}, 96, menus::kQuiet, menus::kInk);
  popup.closeButton = &close;

  // The advert button: a video sign and the reward it pays.
  engine::Label* caption = nullptr;
  engine::Button& ad = menus::MakeWideButton(*shell.board, "AdButton", {0, -220}, {520, 150}, true, caption);
  // MakeWideButton has pointed `caption` at the button's own label, so it can be used only after
  // that call. The text is made from kReward, so the promise on the button follows the constant.
  caption->text = "+" + std::to_string(NotEnoughHint::kReward);
  // The caption moves 70 units right and the video sign below sits 70 units left, so the two share
  // the 520 units of the button.
  caption->GetNode().GetComponent<engine::UiRect>()->SetAnchoredPosition({70, 0});
  caption->fontSize = 60;
  engine::Node& video = ad.GetNode().CreateChild("Video");
  ui::AddRect(video, {0.5f, 0.5f}, {-70, 0}, {104, 104});
  // The sign starts without a sprite; its two possible pictures are handed over separately in
  // adButtonSprite.
  popup.adButtonImage = &ui::AddImage(video, {}, engine::Color::White());
  popup.adButtonImage->bRaycastTarget = false;
  auto videoImage = art::Cached("video play", [] { return menu_art::VideoPlay(160); });
  // The order matters to whoever indexes the pair: entry 0 is the play sign, entry 1 the waiting
  // sign.
  popup.adButtonSprite = {engine::Sprite::FromImage(videoImage),
                          engine::Sprite::FromImage(art::Cached("video waiting", [] {
                            return menu_art::VideoWaiting(160);
                          }))};
  popup.adButton = &ad;
  return popup;
}

}  // namespace pixeltale
