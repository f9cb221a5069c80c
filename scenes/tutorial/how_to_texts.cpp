/*
 * Supplies the wording for eight practice pages that walk the player through one small puzzle, in
 * seven languages. The table holds one entry per page in playing order, and a single lookup turns
 * a page number into a table index. The entries build on each other: a text may speak of boxes
 * that an earlier page had the player fill, so neither their order nor the puzzle they describe
 * can change alone.
 */
#include "scenes/tutorial/how_to_texts.h"

namespace pixeltale::how_to_texts {

namespace {

// Column 1, filled first, makes later hints exact. Row 2's run of three must include its filled
// first box, so it covers columns 1 to 3; row 4's 1 3 fills all but column 2 of five. Column 3 is
// then filled in rows 2 and 4, the two boxes its own text speaks of. Within an entry the strings
// stand by position: English, French, German, Japanese, Korean, Russian, Spanish.
const LocalizedText kTexts[] = {
    {"Column 1 says 5: every box in it is filled. Fill the whole column.",
     "La colonne 1 indique 5 : toutes ses cases sont remplies. Remplissez toute la colonne.",
     "Spalte 1 zeigt 5: Alle ihre Kästchen sind gefüllt. Fülle die ganze Spalte.",
     "1れつめの たては 5。ぜんぶ ぬりましょう。",
     "1번째 세로줄은 5: 모든 칸이 칠해집니다. 세로줄 전체를 칠하세요.",
     "В столбце 1 число 5: закрашены все клетки. Закрасьте весь столбец.",
     "La columna 1 dice 5: todas sus casillas están rellenas. Rellena la columna entera."},
    {"Row 1 says 2: fill the box next to the one already filled.",
     "La ligne 1 indique 2 : remplissez la case à côté de celle déjà remplie.",
     "Zeile 1 zeigt 2: Fülle das Kästchen neben dem schon gefüllten.",
     "1ぎょうめは 2。ぬった マスの となりを ぬりましょう。",
     "1번째 가로줄은 2: 이미 칠한 칸 옆의 칸을 칠하세요.",
     "В строке 1 число 2: закрасьте клетку рядом с уже закрашенной.",
     "La fila 1 dice 2: rellena la casilla junto a la que ya está rellena."},
    {"Row 2 says 3: fill three boxes in a row.",
     "La ligne 2 indique 3 : remplissez trois cases à la suite.",
     "Zeile 2 zeigt 3: Fülle drei Kästchen nebeneinander.",
     "2ぎょうめは 3。3つ ならべて ぬりましょう。",
     "2번째 가로줄은 3: 세 칸을 이어서 칠하세요.",
     "В строке 2 число 3: закрасьте три клетки подряд.",
     "La fila 2 dice 3: rellena tres casillas seguidas."},
    {"Row 4 says 1 3: one box, a gap, then three boxes.",
     "La ligne 4 indique 1 3 : une case, un vide, puis trois cases.",
     "Zeile 4 zeigt 1 3: ein Kästchen, eine Lücke, dann drei Kästchen.",
     "4ぎょうめは 1 3。1つ、すきま、そして 3つ です。",
     "4번째 가로줄은 1 3: 한 칸, 빈칸, 그리고 세 칸입니다.",
     "В строке 4 числа 1 3: одна клетка, пробел, затем три клетки.",
     "La fila 4 dice 1 3: una casilla, un hueco y luego tres casillas."},
    {"A number turns dark when its group is complete, so you can see what is left to do.",
     "Un nombre devient foncé quand son groupe est complet : vous voyez ce qu'il reste à faire.",
     "Eine Zahl wird dunkel, wenn ihre Gruppe vollständig ist. So siehst du, was noch fehlt.",
     "かたまりが そろうと すうじが こく なります。のこりが ひとめで わかります。",
     "묶음이 완성되면 숫자가 진해집니다. 남은 일을 한눈에 볼 수 있습니다.",
     "Когда группа готова, число темнеет: сразу видно, что осталось.",
     "Un número se oscurece cuando su grupo está completo: así ves lo que falta."},
    {"Column 3 says 3: fill the box between the two already filled.",
     "La colonne 3 indique 3 : remplissez la case entre les deux déjà remplies.",
     "Spalte 3 zeigt 3: Fülle das Kästchen zwischen den zwei gefüllten.",
     "3れつめの たては 3。ぬった 2つの あいだを ぬりましょう。",
     "3번째 세로줄은 3: 이미 칠한 두 칸 사이를 칠하세요.",
     "В столбце 3 число 3: закрасьте клетку между двумя закрашенными.",
     "La columna 3 dice 3: rellena la casilla entre las dos ya rellenas."},
    {"Row 5 says 1 2: after the first box comes a gap, then two boxes.",
     "La ligne 5 indique 1 2 : après la première case, un vide, puis deux cases.",
     "Zeile 5 zeigt 1 2: nach dem ersten Kästchen eine Lücke, dann zwei Kästchen.",
     "5ぎょうめは 1 2。1つめの あと すきま、そして 2つ です。",
     "5번째 가로줄은 1 2: 첫 칸 다음에 빈칸, 그리고 두 칸입니다.",
     "В строке 5 числа 1 2: после первой клетки пробел, затем две клетки.",
     "La fila 5 dice 1 2: tras la primera casilla, un hueco y luego dos casillas."},
    {"One box is left. Find it and finish the picture!",
     "Il reste une case. Trouvez-la et terminez l'image !",
     "Ein Kästchen fehlt noch. Finde es und vollende das Bild!",
     "あと 1マス。みつけて え を かんせい させましょう！",
     "한 칸 남았습니다. 찾아서 그림을 완성하세요!",
     "Осталась одна клетка. Найдите её и закончите картинку!",
     "Queda una casilla. ¡Encuéntrala y termina el dibujo!"},
};

}  // namespace

// A number outside 5 to 12 gets the text of page 5 instead of reading past the table. The
// reference points into the table itself, so callers need no copy.
const LocalizedText& PracticeText(int step) {
  // Page 5 becomes index 0 and page 12 index 7.
  int index = step - 5;
  // std::size is unsigned, so it is cast before the comparison with a signed index; page 4 gives
  // -1 and falls back to 0.
  return kTexts[index >= 0 && index < static_cast<int>(std::size(kTexts)) ? index : 0];
}

}  // namespace pixeltale::how_to_texts
