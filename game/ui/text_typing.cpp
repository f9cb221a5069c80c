/*
 * Gives the label its whole text at once and reveals it with a linear tween on the number of
 * visible characters.
 */
#include "game/ui/text_typing.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/render/text/rich_text.h"
#include "engine/render/text/utf8.h"
#include "engine/ui/label.h"

namespace pixeltale {

int TypedLength(const std::string& text) {
  const std::string plain = engine::StripRichText(text);
  engine::Utf8Reader reader(plain);
  int count = 0;
  // Characters are counted, not bytes, and line breaks are left out: "Hi", a break and "you" make
  // 5.
  for (char32_t c; reader.Next(c);) count += c != U'\n';
  return count;
}

engine::Tween& TypeText(engine::Label& label, const std::string& text, float seconds, float delay) {
  engine::World& world = label.GetWorld();
  label.text = text;
  // Hides the text during the delay too.
  label.visibleCharacters = 0;
  const int length = TypedLength(text);
  engine::Handle<engine::Label> target(label);
  return world.GetTweens()
      .Progress(label, seconds,
                [target, length](float progress) {
                  if (!target) return;
                  // Ten characters at progress 0.55 show 5; at the end -1 lifts the limit.
                  target->visibleCharacters =
                      progress >= 1 ? -1 : static_cast<int>(std::floor(progress * static_cast<float>(length)));
                })
      .SetEase(engine::Ease::Linear)
      .SetDelay(delay);
}

}  // namespace pixeltale
