/*
 * Grows a card in on start and, when it is closed, shrinks it away before telling the option
 * tutorial to end.
 */
#include "game/tutorial/option_cancel.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "game/services/sound_manager.h"
#include "game/tutorial/option_tutorial.h"
#include "game/ui/tweens.h"

namespace pixeltale {

void OptionCancel::OnStart() {
  if (!board) return;
  board->SetLocalScale(0);
  tweens::ScaleTo(GetWorld(), *board, 1, kSeconds).SetEase(engine::Ease::OutBack);
}

void OptionCancel::CloseButton() {
  SoundManager::Instance().PlaySFX("Button", false, 0);
  // The callback holds its own handle, so it needs nothing from this card once the shrinking ends.
  engine::Handle<OptionTutorial> ending = tutorial;
  auto finish = [ending] {
    if (ending) ending->CloseButton();
  };
  if (!board) return finish();
  tweens::ScaleTo(GetWorld(), *board, 0, kSeconds).SetEase(engine::Ease::InBack).OnComplete(finish);
}

}  // namespace pixeltale
