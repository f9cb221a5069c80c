/*
 * Fills a card with one greeting per language, each a left-aligned line whose markup tints the
 * language code and part of the greeting.
 */
#include "engine/core/node.h"
#include "engine/ui/label.h"
#include "scenes/showcase/showcase_parts.h"

namespace pixeltale::showcase {

void BuildLanguages(engine::Node& canvas) {
  engine::Node& card = AddCard(canvas, "LanguagesCard", {0, -715}, {960, 430});
  // The second line nests a colour inside another.
  const char* const lines[] = {
      "<color=#9FA8DAFF>EN</color>   Hello, <color=#FFD166FF>dreamer</color>! Shall we play?",
      "<color=#9FA8DAFF>KO</color>   안녕하세요, <color=#FFD166FF>꿈<color=#7FDBFFFF>의</color> 세계</color>로!",
      "<color=#9FA8DAFF>JA</color>   こんにちは、<color=#FFD166FF>夢</color>の世界へ！",
      "<color=#9FA8DAFF>DE</color>   Hallo, <color=#FFD166FF>Träumer</color>! Los geht’s.",
      "<color=#9FA8DAFF>FR</color>   Bonjour, <color=#FFD166FF>rêveur</color> ! On joue ?",
      "<color=#9FA8DAFF>ES</color>   ¡Hola, <color=#FFD166FF>soñador</color>! ¿Jugamos?",
      "<color=#9FA8DAFF>RU</color>   Привет, <color=#FFD166FF>мечтатель</color>! Играем?",
  };
  // The rows are 56 high and 56 apart, running from y 168 down to -168, so the middle one (i = 3)
  // sits at 0. The bound of 7 must match the array.
  for (int i = 0; i < 7; ++i) {
    auto& line = AddText(card, "Line", lines[i], 36, {0, 168.0f - 56 * i}, {880, 56});
    line.alignment = engine::TextAlignment::MiddleLeft;
  }
}

}  // namespace pixeltale::showcase
