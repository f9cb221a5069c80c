/*
 * Holds the narration as a fixed table that is built on the first call and handed out by
 * reference. Intro1 picks entries by number, 0 for its first event up to 6 for its seventh, so the
 * order of entries is part of the contract: inserting or swapping one puts text under the wrong
 * event. ShowLine then asks the chosen entry for the current language.
 */
#include "game/story/intro_lines.h"

namespace pixeltale {

// Translations are matched by position within an entry, so leaving one out shifts those after it
// into the wrong language. Entries 4 to 6 have to be edited together: in Japanese, entry 4 stops
// after the subject and the verb only arrives in entry 6. The \n marks in the Japanese of entry 3
// are line breaks in the text itself.
const std::array<LocalizedText, 7>& PrologueLines() {
  // en, fr, de, ja, ko, ru, es
  static const std::array<LocalizedText, 7> lines{{
      {"This is a story about a dream we all once had.",
       "Voici l'histoire d'un rêve que nous avons tous fait un jour.",
       "Dies ist die Geschichte eines Traums, den wir alle einmal hatten.",
       "これは、だれもが一度は見た夢のおはなしです。",
       "이것은 우리 모두가 한 번쯤 꾸었던 꿈에 관한 이야기예요.",
       "Это история о сне, который когда-то снился каждому из нас.",
       "Esta es la historia de un sueño que todos tuvimos alguna vez."},
      {"The night was filled with rain and thunder.",
       "La nuit était pleine de pluie et de tonnerre.",
       "Die Nacht war voller Regen und Donner.",
       "その夜は、あめとかみなりの音でいっぱいでした。",
       "그날 밤은 비와 천둥으로 가득했어요.",
       "Всю ночь шёл дождь и гремел гром.",
       "La noche estaba llena de lluvia y truenos."},
      {"The pitch-black night was full of terror for a young child.",
       "Pour une petite enfant, cette nuit d'encre était pleine de terreurs.",
       "Für ein kleines Kind war die pechschwarze Nacht voller Schrecken.",
       "真っ暗な夜は、小さな子どもにとってこわいものばかりでした。",
       "칠흑같이 어두운 밤은 어린아이에게 무서운 것투성이였어요.",
       "Для маленькой девочки эта непроглядная ночь была полна ужаса.",
       "Para una niña pequeña, aquella noche negra estaba llena de terror."},
      {"\"Please don't let me have any nightmares tonight,\" she prayed.",
       "« Faites que je ne fasse pas de cauchemars cette nuit », pria‑t‑elle.",
       "„Bitte lass mich heute Nacht keine Albträume haben“, betete sie.",
       "「今夜は、こわい夢を\n見ませんように」と、\n女の子はおいのりしました。",
       "\"오늘 밤에는 무서운 꿈을 꾸지 않게 해 주세요.\" 소녀는 기도했어요.",
       "«Пожалуйста, пусть мне сегодня не приснятся кошмары», — молилась она.",
       "«Por favor, que esta noche no tenga pesadillas», rezó."},
      {"Then she fell asleep...",
       "Puis elle s'endormit...",
       "Dann schlief sie ein...",
       "そして女の子は",
       "그리고 소녀는",
       "И вот она уснула...",
       "Entonces se quedó dormida..."},
      {"deeper...",
       "plus profondément...",
       "tiefer...",
       "ふかく……",
       "깊이, 더 깊이…",
       "всё глубже...",
       "más profundo..."},
      {"and deeper...",
       "encore plus profondément...",
       "und immer tiefer...",
       "ねむりに落ちていきました……",
       "꿈속으로 빠져들었어요…",
       "и глубже...",
       "y más profundo aún..."},
  }};
  // The table is a function-local static, initialised once and alive until the program ends, so
  // callers may keep the reference.
  return lines;
}

}  // namespace pixeltale
