/*
 * Holds the closing words of both endings and the end card in seven languages. Each function
 * builds its own constant table on the first call and hands out a reference to it, so later calls
 * reuse the same strings. A text is a row of seven strings told apart only by position, in the
 * order given below. Nothing here picks a language; that is left to the caller.
 */
#include "scenes/story/ending_texts.h"

namespace pixeltale {

// en, fr, de, ja, ko, ru, es

const std::array<LocalizedText, 4>& EndingLines() {
  // The outer braces belong to std::array and the inner ones to the array it wraps. A fifth row
  // would not compile, but a missing one would: the last entry would then be left without words.
  static const std::array<LocalizedText, 4> lines{{
      {"The long night was over, and morning light filled the world.",
       "La longue nuit était finie, et la lumière du matin emplissait le monde.",
       "Die lange Nacht war vorüber, und Morgenlicht erfüllte die Welt.",
       "長い夜が明けて、世界は朝の光でいっぱいになりました。",
       "기나긴 밤이 지나고, 세상은 아침 햇살로 가득했어요.",
       "Долгая ночь закончилась, и утренний свет наполнил мир.",
       "La larga noche había terminado y la luz de la mañana llenaba el mundo."},
      {"The girl had learned to trust, to let go, and to be brave.",
       "La fillette avait appris à faire confiance, à lâcher prise et à être courageuse.",
       "Das Mädchen hatte gelernt zu vertrauen, loszulassen und mutig zu sein.",
       "女の子は、信じること、手放すこと、そして勇気をしりました。",
       "소녀는 믿는 법과 내려놓는 법, 그리고 용기를 배웠어요.",
       "Девочка научилась доверять, отпускать и быть смелой.",
       "La niña había aprendido a confiar, a soltar y a ser valiente."},
      {"Her teddy bear was beside her, and the bluebird sang for her.",
       "Son ours en peluche était près d'elle, et l'oiseau bleu chantait pour elle.",
       "Ihr Teddybär war bei ihr, und der blaue Vogel sang für sie.",
       "そばにはテディベアがいて、青い鳥が歌っていました。",
       "곁에는 곰인형이 있었고, 파랑새가 노래해 주었어요.",
       "Рядом был её плюшевый мишка, и синяя птица пела для неё.",
       "Su osito estaba a su lado, y el pájaro azul cantaba para ella."},
      {"From then on, the dark never frightened her again.",
       "Depuis ce jour, le noir ne lui fit plus jamais peur.",
       "Von da an machte ihr die Dunkelheit nie wieder Angst.",
       "それからというもの、女の子はもう暗やみをこわがりませんでした。",
       "그날 이후로 소녀는 더 이상 어둠을 무서워하지 않았어요.",
       "С тех пор темнота больше никогда её не пугала.",
       "Desde entonces, la oscuridad nunca volvió a asustarla."},
  }};
  // The table is static, so the reference stays valid after the return and a caller may keep it.
  return lines;
}

// Has the same return type as EndingLines, so code written for one set can take the other. The
// count of four is part of that type, so a change in the number of lines must also be made in the
// header.
const std::array<LocalizedText, 4>& Ending2Lines() {
  static const std::array<LocalizedText, 4> lines{{
      {"Nightmare was gone, and the world of dreams shone bright again.",
       "Le Cauchemar avait disparu, et le monde des rêves brillait de nouveau.",
       "Der Albtraum war fort, und die Welt der Träume leuchtete wieder.",
       "悪夢は消えて、夢の世界はふたたびかがやきはじめました。",
       "악몽은 사라지고, 꿈의 세계는 다시 환하게 빛났어요.",
       "Кошмар исчез, и мир снов снова засиял.",
       "Pesadilla había desaparecido y el mundo de los sueños volvió a brillar."},
      {"The Dream Guardian bowed to the teddy bear, the girl's Dream Keeper.",
       "Le gardien des rêves s'inclina devant l'ours, protecteur des rêves de la fillette.",
       "Der Traumhüter verneigte sich vor dem Teddybären, dem neuen Hüter ihrer Träume.",
       "夢の守護者は、女の子のドリームキーパーになったテディベアに頭を下げました。",
       "꿈의 수호자는 소녀의 드림키퍼가 된 곰인형에게 고개를 숙였어요.",
       "Хранитель снов поклонился мишке — новому хранителю снов девочки.",
       "El Guardián de los sueños se inclinó ante el osito, protector de los sueños de la niña."},
      {"Now, every night, the bear watches over her as she sleeps.",
       "Désormais, chaque nuit, l'ours veille sur elle pendant qu'elle dort.",
       "Nun wacht der Bär jede Nacht über das schlafende Mädchen.",
       "今では毎晩、テディベアがねむる女の子を見守っています。",
       "이제 매일 밤, 곰인형이 잠든 소녀를 지켜 줘요.",
       "Теперь каждую ночь мишка оберегает её сон.",
       "Ahora, cada noche, el osito la cuida mientras duerme."},
      {"Sweet dreams, little one.",
       "Fais de beaux rêves, petite.",
       "Träum süß, Kleine.",
       "おやすみなさい。いい夢を。",
       "잘 자, 좋은 꿈 꾸렴.",
       "Сладких снов, малышка.",
       "Dulces sueños, pequeña."},
  }};
  return lines;
}

const LocalizedText& TheEnd() {
  // French and Spanish share the word "Fin", yet both entries are needed. Without the first one,
  // "Ende" would move into the French place and each later language would shift by one.
  static const LocalizedText text{"The End", "Fin", "Ende", "おしまい", "끝", "Конец", "Fin"};
  return text;
}

}  // namespace pixeltale
