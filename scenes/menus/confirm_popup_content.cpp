/*
 * Builds a question popup from the common shell: a round badge with an arrow, the question, and
 * two wide buttons that show icons instead of words. "No" closes the popup by itself, while "yes"
 * gets no listener here and is handed to the ConfirmPopup component, as is the question's label.
 */
#include "scenes/menus/confirm_popup_content.h"

#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/ui_image.h"
#include "game/menus/confirm_popup.h"
#include "scenes/common/procedural_images.h"
#include "scenes/common/ui_builders.h"
#include "scenes/menus/menu_art.h"
#include "scenes/menus/menu_widgets.h"

namespace pixeltale {

ConfirmPopup& BuildConfirmPopup(engine::Node& parent) {
  const engine::Vec2 size{820, 560};
  menus::PopupShell shell = menus::MakePopupShell(parent, "ConfirmPopup", size);
  auto& popup = shell.root->AddComponent<ConfirmPopup>();
  popup.backgroundImage = shell.backdrop;
  popup.boardList = {engine::Handle<engine::Node>(*shell.board)};

  engine::Node& badge = shell.board->CreateChild("Badge");
  ui::AddRect(badge, {0.5f, 1}, {0, -110}, {120, 120});
  ui::AddImage(badge, engine::ShapeSprites::Circle(256).image, menus::kAccentSoft).bRaycastTarget = false;
  engine::Node& mark = badge.CreateChild("Icon");
  ui::AddRect(mark, {0.5f, 0.5f}, {0, 0}, {80, 80});
  ui::AddImage(mark, menu_art::ResetArrow(160), menus::kAccent).bRaycastTarget = false;

  engine::Node& question = shell.board->CreateChild("Question");
  ui::AddRect(question, {0.5f, 0.5f}, {0, 20}, {720, 170});
  // This text is only what the label starts with; the popup keeps the pointer and can replace it.
  popup._descText = &ui::AddLabel(question, "Reset the game?", 50, menus::kInk);
  menus::FitText(*popup._descText, 26);

  engine::Handle<ConfirmPopup> self(popup);
  // One pointer serves both buttons: each MakeWideButton call sets it to the new caption, which
  // must be hidden before the next call overwrites it.
  engine::Label* caption = nullptr;
  engine::Button& no = menus::MakeWideButton(*shell.board, "No", {-185, -180}, {330, 130}, false, caption);
  caption->GetNode().SetActive(false);
  engine::Node& cross = no.GetNode().CreateChild("Icon");
  ui::AddRect(cross, {0.5f, 0.5f}, {0, 0}, {84, 84});
  ui::AddImage(cross, art::CrossMark(128, 16, engine::Color::White()), menus::kInk).bRaycastTarget = false;
  // The handle is tested first, so the press is harmless after the popup is destroyed.
  no.onClick.AddListener([self] {
    if (self) self->CloseButton();
  });

  engine::Button& yes = menus::MakeWideButton(*shell.board, "Yes", {185, -180}, {330, 130}, true, caption);
  caption->GetNode().SetActive(false);
  engine::Node& check = yes.GetNode().CreateChild("Icon");
  ui::AddRect(check, {0.5f, 0.5f}, {0, 0}, {96, 96});
  ui::AddImage(check, menu_art::CheckMark(128), engine::Color::White()).bRaycastTarget = false;
  popup._confirmButton = &yes;
  return popup;
}

}  // namespace pixeltale
