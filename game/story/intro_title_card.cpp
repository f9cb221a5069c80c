/*
 * Notes each child graphic's own alpha once at the start, then rewrites it from that value and the
 * card's alpha on every late update. Because the stored value is the base, the product does not
 * compound: 0.8 under a card at 0.5 stays 0.4.
 */
#include "game/story/intro_title_card.h"

#include "engine/core/node.h"
#include "engine/ui/ui_graphic.h"

namespace pixeltale {

void IntroTitleCard::OnStart() {
  if (!card) return;
  for (engine::UiGraphic* part : card->GetNode().GetComponentsInChildren<engine::UiGraphic>(true))
    if (part != card.Get()) parts.emplace_back(part, part->color.a);
  // Applied at once so that the parts match the card before the first regular update.
  OnLateUpdate();
}

void IntroTitleCard::OnLateUpdate() {
  if (!card) return;
  const float alpha = card->color.a;
  for (auto& [part, own] : parts)
    if (part) part->color.a = own * alpha;
}

}  // namespace pixeltale
