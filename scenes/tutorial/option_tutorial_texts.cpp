/*
 * Maps the node name of an option row to the explanation shown on that row's tutorial page. The
 * table is constant, and the one lookup hands out a pointer into it, or null when the name has no
 * entry; BuildOptionTutorial then falls back to the row's own caption. Names are the only link
 * between panel and texts, so renaming a row in the panel without its key here quietly swaps the
 * explanation for the caption.
 */
#include "scenes/tutorial/option_tutorial_texts.h"

#include <map>

namespace pixeltale::option_tutorial_texts {

namespace {

// The map sorts by key, so the order of entries here has no effect on the order of pages, which
// follows the panel. A key may name a single toggle or a row holding several, since the whole row
// is what gets explained. An entry whose row is not in the panel does no harm: its name is just
// not looked up. Keys must be unique, because a map keeps one entry per key. The strings of an
// entry stand by position, English first and Spanish last, in the same order as the other tutorial
// texts.
const std::map<std::string, LocalizedText> kExplanations{
    {"MusicToggle",
     {"Turns the background music on or off.", "Active ou coupe la musique de fond.",
      "Schaltet die Hintergrundmusik ein oder aus.", "BGMのオンとオフを切り替えます。", "배경음악을 켜거나 끕니다.",
      "Включает и выключает фоновую музыку.", "Activa o desactiva la música de fondo."}},
    {"SoundToggle",
     {"Turns the sounds of taps and marks on or off.", "Active ou coupe les sons des touches et des marques.",
      "Schaltet die Klänge beim Tippen und Markieren ein oder aus.", "タップや塗りの効果音のオンとオフを切り替えます。",
      "터치와 칠하기 효과음을 켜거나 끕니다.", "Включает и выключает звуки нажатий и отметок.",
      "Activa o desactiva los sonidos al tocar y marcar."}},
    {"AutoCheckToggle",
     {"A number in a clue turns grey as soon as its run of cells is right.",
      "Un nombre de l'indice devient gris dès que sa suite de cases est juste.",
      "Eine Zahl im Hinweis wird grau, sobald ihre Reihe von Feldern stimmt.",
      "マスの並びが正しくなると、ヒントの数字が灰色になります。", "칸의 묶음이 맞으면 힌트 숫자가 회색으로 바뀝니다.",
      "Число подсказки становится серым, как только его ряд клеток верен.",
      "Un número de la pista se vuelve gris en cuanto su grupo de casillas es correcto."}},
    {"AutoFillToggle",
     {"When a line is finished, its empty cells are crossed out for you.",
      "Quand une ligne est finie, ses cases vides sont barrées pour vous.",
      "Ist eine Zeile fertig, werden ihre leeren Felder für dich angekreuzt.",
      "ラインが完成すると、残りの空きマスに自動でバツが付きます。", "줄이 완성되면 남은 빈칸에 자동으로 X가 표시됩니다.",
      "Когда линия готова, её пустые клетки зачёркиваются сами.",
      "Cuando una línea está terminada, sus casillas vacías se tachan solas."}},
    {"MapColorToggle",
     {"Filled cells show the colours of the picture instead of a single colour.",
      "Les cases remplies prennent les couleurs de l'image au lieu d'une seule.",
      "Gefüllte Felder zeigen die Farben des Bildes statt einer einzigen Farbe.",
      "塗ったマスが一色ではなく、絵の色で表示されます。", "칠한 칸이 한 가지 색 대신 그림의 색으로 보입니다.",
      "Закрашенные клетки показывают цвета картинки, а не один цвет.",
      "Las casillas rellenas muestran los colores del dibujo en vez de uno solo."}},
    {"LifeToggle",
     {"A wrong cell is refused and costs a life. When no lives are left, the puzzle is lost.",
      "Une case fausse est refusée et coûte une vie. Sans vie restante, la grille est perdue.",
      "Ein falsches Feld wird abgelehnt und kostet ein Leben. Ohne Leben ist das Rätsel verloren.",
      "間違ったマスは塗れず、ライフが1つ減ります。ライフがなくなると失敗です。",
      "틀린 칸은 칠해지지 않고 라이프가 하나 줄어듭니다. 라이프가 없으면 실패입니다.",
      "Неверная клетка не ставится и стоит жизни. Когда жизней нет, головоломка проиграна.",
      "Una casilla errónea se rechaza y cuesta una vida. Sin vidas, el puzle se pierde."}},
    {"MagnifyToggle",
     {"A magnifying glass shows the cells under it larger. Drag the glass to mark, its handle to move it.",
      "Une loupe montre en grand les cases sous elle. Glissez la loupe pour marquer, sa poignée pour la déplacer.",
      "Eine Lupe zeigt die Felder darunter größer. Zieh die Lupe zum Markieren, ihren Griff zum Verschieben.",
      "ルーペの下のマスが大きく見えます。レンズをなぞると塗れ、持ち手で動かせます。",
      "돋보기 아래의 칸이 크게 보입니다. 렌즈를 끌면 칠하고, 손잡이로 옮길 수 있습니다.",
      "Лупа показывает клетки под ней крупнее. Ведите лупу, чтобы отмечать, а ручку — чтобы двигать её.",
      "Una lupa muestra más grandes las casillas de debajo. Arrastra la lupa para marcar y el mango para moverla."}},
    {"ControlPadToggle",
     {"An on-screen pad moves a cursor over the board; its buttons fill or cross the cell under it.",
      "Une croix directionnelle déplace un curseur sur la grille ; ses boutons remplissent ou barrent la case.",
      "Ein Steuerkreuz bewegt einen Cursor über das Feld; seine Tasten füllen oder kreuzen das Feld darunter.",
      "画面のパッドでカーソルを動かし、ボタンでその下のマスを塗ったりバツを付けたりします。",
      "화면 패드로 커서를 움직이고, 버튼으로 그 칸을 칠하거나 X를 표시합니다.",
      "Экранный джойстик двигает курсор по полю, а его кнопки закрашивают или зачёркивают клетку.",
      "Un mando en pantalla mueve un cursor por el tablero; sus botones rellenan o tachan la casilla."}},
    {"PadSpeedRow",
     {"How fast the cursor moves while a direction is held.", "La vitesse du curseur quand une direction reste appuyée.",
      "Wie schnell der Cursor läuft, solange eine Richtung gehalten wird.", "方向を押し続けたときのカーソルの速さです。",
      "방향을 누르고 있을 때 커서가 움직이는 속도입니다.", "Скорость курсора, пока направление удерживается.",
      "La velocidad del cursor mientras mantienes una dirección."}},
    {"PadSideRow",
     {"Puts the pad on the left or the right of the screen, for the hand you hold it with.",
      "Place la croix à gauche ou à droite de l'écran, selon la main qui tient l'appareil.",
      "Setzt das Steuerkreuz links oder rechts auf den Bildschirm, für die Hand, mit der du hältst.",
      "パッドを画面の左か右に置きます。持つ手に合わせて選べます。", "패드를 화면 왼쪽이나 오른쪽에 둡니다. 잡는 손에 맞게 고르세요.",
      "Ставит джойстик слева или справа — под руку, которой вы держите устройство.",
      "Coloca el mando a la izquierda o a la derecha de la pantalla, según la mano con que lo sujetes."}},
};

}  // namespace

// The match is exact and case-sensitive: "MusicToggle" finds its text, while "musicToggle" gives
// null. The pointer stays valid as long as the map lives, because the map is const and its entries
// never move. The map is filled during program start-up, so do not call this from the initializer
// of a global in another source file, which may run first.
const LocalizedText* Explanation(const std::string& rowName) {
  // find leaves the map as it is; operator[] would insert an empty entry for an unknown name, and
  // does not compile on a const map.
  auto found = kExplanations.find(rowName);
  // The end iterator must not be dereferenced, so it is turned into null before the entry's text
  // is touched.
  return found == kExplanations.end() ? nullptr : &found->second;
}

}  // namespace pixeltale::option_tutorial_texts
