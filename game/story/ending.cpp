/*
 * Fades the cover image to alpha 0 over half a second and only then triggers and enables the
 * animator, or does so at once when there is no cover.
 */
#include "game/story/ending.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/ui/ui_image.h"
#include "game/ui/tweens.h"

namespace pixeltale {

void Ending::OnStart() {
  engine::Handle<engine::Animator> play(animator);
  auto start = [play] {
    if (!play) return;
    play->SetTrigger("Start");
    play->SetEnabled(true);
  };
  engine::UiImage* cover = fadeImage.Get();
  if (!cover) return start();
  cover->GetNode().SetActive(true);
  tweens::FadeAlpha(GetWorld(), *cover, 0, kFadeSeconds).OnComplete(start);
}

}  // namespace pixeltale
