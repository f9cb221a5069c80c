/*
 * Animates the backdrop's alpha and the scale of each board with tweens. Open and Close walk the
 * same list with staggered delays in opposite orders and hang the caller's action on the board
 * that finishes last. Off jumps straight to the closed state.
 */
#include "game/ui/popup.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/ui_image.h"

namespace pixeltale {

// The zoom starts from the scale the board has, not from startValue, so a popup closed half-way
// through opening shrinks from where it is. The tween holds a handle and checks it, since the
// board may be gone by then.
engine::Tween& Popup::ScaleBoard(engine::Node& board, float scale, float delay, engine::Ease ease) {
  engine::Handle<engine::Node> target(board);
  return GetWorld()
      .GetTweens()
      .To<float>(
          board, [target] { return target ? target->LocalScale().x : 0.0f; },
          [target](float s) {
            if (target) target->SetLocalScale(s);
          },
          scale, kDuration)
      .SetDelay(delay)
      .SetEase(ease)
      .SetUnscaled();
}

void Popup::FadeBackground(float alpha, bool bUnscaled) {
  engine::UiImage* image = backgroundImage.Get();
  if (!image) return;
  engine::Handle<engine::UiImage> target(image);
  GetWorld()
      .GetTweens()
      .To<float>(
          *image, [target] { return target ? target->color.a : 0.0f; },
          [target](float a) {
            if (target) target->color.a = a;
          },
          alpha, kDuration)
      .SetUnscaled(bUnscaled);
}

void Popup::Open(Action action) {
  GetNode().SetActive(true);
  FadeBackground(backgoundAlpha, true);
  const int count = static_cast<int>(boardList.size());
  for (int i = 0; i < count; ++i) {
    engine::Node* board = boardList[i].Get();
    if (!board) continue;
    GetWorld().GetTweens().Kill(*board);
    // Three boards start at 0, 0.1 and 0.2 seconds, so the last one ends at 0.5 and carries the
    // action.
    auto& tween = ScaleBoard(*board, endValue, kStagger * i, engine::Ease::OutBack);
    if (i == count - 1)
      tween.OnComplete([action] {
        if (action) action();
      });
  }
}

void Popup::Close(Action action) {
  FadeBackground(0, false);
  const int count = static_cast<int>(boardList.size());
  engine::Handle<Popup> self(this);
  for (int i = 0; i < count; ++i) {
    engine::Node* board = boardList[i].Get();
    if (!board) continue;
    GetWorld().GetTweens().Kill(*board);
    // The delays are mirrored: with three boards, board 0 waits 0.2 seconds and ends last, so
    // hiding the node after it cuts no other board short.
    auto& tween = ScaleBoard(*board, startValue, kStagger * (count - 1 - i), engine::Ease::InBack);
    if (i == 0)
      tween.OnComplete([self, action] {
        if (action) action();
        // The action may have removed the popup or loaded another scene.
        if (self) self->GetNode().SetActive(false);
      });
  }
}

void Popup::Off() {
  if (engine::UiImage* image = backgroundImage.Get()) {
    // The fade is stopped before the alpha is set, or it would write over the zero.
    GetWorld().GetTweens().Kill(*image);
    image->color.a = 0;
  }
  for (auto& handle : boardList)
    if (engine::Node* board = handle.Get()) {
      GetWorld().GetTweens().Kill(*board);
      board->SetLocalScale(startValue);
    }
  GetNode().SetActive(false);
}

}  // namespace pixeltale
