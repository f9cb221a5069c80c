/*
 * Dresses one stage slot as solved or unsolved by switching its four children and its background,
 * and reacts to a click on it. A click records the chosen picture in GameManager, then either
 * opens the list's popup or loads the puzzle scene, so the key must be set before both.
 */
#include "game/menus/content.h"

#include <memory>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "game/menus/normal_big_popup.h"
#include "game/menus/normal_ui.h"
#include "game/services/sound_manager.h"
#include "game/state/game_manager.h"
#include "game/state/image_info_manager.h"
#include "game/state/scene_names.h"

namespace pixeltale {

namespace {

engine::Node* ChildAt(engine::Node& node, int index) { return node.Child(index); }

// A slot that lacks the child is left as it is.
void ShowChild(engine::Node& node, int index, bool bShown) {
  if (engine::Node* child = ChildAt(node, index)) child->SetActive(bShown);
}

}  // namespace

void Content::OnStart() {
  if (auto* button = GetNode().GetComponent<engine::Button>()) {
    engine::Handle<Content> self(this);
    button->onClick.AddListener([self] {
      if (self) self->ContentButton();
    });
  }
}

void Content::SetContent() {
  engine::Node& slot = GetNode();
  if (auto* background = slot.GetComponent<engine::UiImage>(); background && normalUI) {
    // An empty shape sprite keeps the present background, which is still set to its native size.
    if (const engine::Sprite& sprite = normalUI->ShapeSprite(shapeCode, true)) background->sprite = sprite;
    background->SetNativeSize();
  }
  ShowChild(slot, 0, false);
  // Without catalogue information the name and picture children are shown with whatever they
  // already hold.
  const ImageInfo* info = ImageInfoManager::Instance().normalImageInfoContainer.Find(imageKey);
  if (engine::Node* name = ChildAt(slot, 1)) {
    name->SetActive(true);
    if (auto* label = name->GetComponent<engine::Label>(); label && info)
      label->text = info->Title(ImageInfoManager::Instance().GetLanguage());
  }
  if (engine::Node* picture = ChildAt(slot, 2)) {
    picture->SetActive(true);
    // The sprite is built on a new Image constructed from the catalogue's, not on the catalogue's
    // object itself.
    if (auto* image = picture->GetComponent<engine::UiImage>(); image && info && info->sprite)
      image->sprite = engine::Sprite::FromImage(std::make_shared<engine::Image>(*info->sprite));
  }
  // A slot with a single puzzle never has its fourth child switched, in this look or the unsolved
  // one.
  if (!isOne) ShowChild(slot, 3, false);
}

void Content::SetUnsolved(bool bSaved, int solvedTiles, int tiles) {
  engine::Node& slot = GetNode();
  if (auto* background = slot.GetComponent<engine::UiImage>(); background && normalUI) {
    if (const engine::Sprite& sprite = normalUI->ShapeSprite(shapeCode, false)) background->sprite = sprite;
    background->SetNativeSize();
  }
  if (engine::Node* status = ChildAt(slot, 0)) {
    status->SetActive(true);
    if (auto* image = status->GetComponent<engine::UiImage>(); image && normalUI) {
      image->sprite = bSaved ? normalUI->saveStateSprite : normalUI->unsolvedSprite;
      if (image->sprite) image->SetNativeSize();
    }
  }
  ShowChild(slot, 1, false);
  ShowChild(slot, 2, false);
  // The tile counts matter only for a cut picture; with 3 of 6 tiles solved the text reads "3 /
  // 6".
  if (isOne) return;
  ShowChild(slot, 3, true);
  if (completeDivisionText) completeDivisionText->text = std::to_string(solvedTiles) + " / " + std::to_string(tiles);
}

void Content::ContentButton() {
  SoundManager::Instance().PlaySFX("Button", false, 0);
  auto& game = GameManager::Instance();
  // Remembers the position of the slot's parent among its siblings, under a key for the current
  // category. An empty key means there is nothing to remember.
  const std::string pageKey = NormalUI::PageKey(game.Category);
  if (!pageKey.empty() && GetNode().Parent())
    GetWorld().GetServices().preferences.SetInt(pageKey, GetNode().Parent()->ChildIndex());
  game.ImageKey = imageKey;
  // A cut picture opens the popup and stays in this scene. Without a popup it falls through and
  // loads the puzzle at grid index 0, like a single one.
  if (!isOne && normalUI && normalUI->popup) {
    normalUI->popup->Show();
    return;
  }
  game.PrevSceneName = GetWorld().ActiveSceneName();
  game.GridIndex = 0;
  GetWorld().LoadScene(scenes::kIngame);
}

}  // namespace pixeltale
