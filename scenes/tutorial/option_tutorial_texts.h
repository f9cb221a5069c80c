/*
 * Declares the lookup for option row explanations and holds the fixed wording of the tutorials'
 * closing card and zoom steps. The fixed texts are inline constexpr, so every source file that
 * includes them shares one object, ready before any code runs, unlike the map behind the lookup.
 */
#pragma once

#include <string>

#include "game/ui/localized_text.h"

namespace pixeltale::option_tutorial_texts {

// What the option row named `rowName` does, or null for a row without its own explanation.
const LocalizedText* Explanation(const std::string& rowName);

// The strings go by position: English, French, German, Japanese, Korean, Russian, Spanish.
// Swapping two would compile and show the wrong language.
inline constexpr LocalizedText kReadyTitle{"Ready!", "C'est parti !", "Los geht's!", "準備完了！",
                                           "준비 완료!", "Готово!", "¡Listo!"};
// Names a place on the screen, so it has to change in every language if the options button moves
// away from the top right.
inline constexpr LocalizedText kReadyText{
    "You can change these options at any time with the button at the top right.",
    "Vous pouvez changer ces options à tout moment avec le bouton en haut à droite.",
    "Du kannst diese Optionen jederzeit mit dem Knopf oben rechts ändern.",
    "これらのオプションは、右上のボタンからいつでも変更できます。",
    "이 옵션은 오른쪽 위 버튼으로 언제든지 바꿀 수 있습니다.",
    "Эти настройки можно изменить в любой момент кнопкой справа вверху.",
    "Puedes cambiar estas opciones cuando quieras con el botón de arriba a la derecha."};
// Caption of the closing card's button, whose click calls CloseButton on the card's OptionCancel.
inline constexpr LocalizedText kPlay{"Play", "Jouer", "Spielen", "プレイ", "플레이", "Играть", "Jugar"};

// The zoom tutorial's three steps.
inline constexpr LocalizedText kZoomSteps[] = {
    {"Pinch with two fingers to zoom in on the board.", "Écartez deux doigts pour agrandir la grille.",
     "Zieh zwei Finger auseinander, um das Feld zu vergrößern.", "2本の指で広げると、盤面を拡大できます。",
     "두 손가락을 벌려 판을 확대하세요.", "Разведите два пальца, чтобы увеличить поле.",
     "Separa dos dedos para ampliar el tablero."},
    {"Drag with one finger to move the zoomed board.", "Glissez un doigt pour déplacer la grille agrandie.",
     "Zieh mit einem Finger, um das vergrößerte Feld zu verschieben.", "1本の指でなぞると、拡大した盤面を動かせます。",
     "한 손가락으로 끌어 확대된 판을 움직이세요.", "Ведите одним пальцем, чтобы двигать увеличенное поле.",
     "Arrastra con un dedo para mover el tablero ampliado."},
    {"Hold a finger still for a moment to start marking cells.",
     "Gardez le doigt immobile un instant pour commencer à marquer des cases.",
     "Halte einen Finger kurz still, um Felder zu markieren.", "指を少し止めて押さえると、マスを塗り始められます。",
     "손가락을 잠시 누르고 있으면 칸을 칠할 수 있습니다.", "Задержите палец на месте, чтобы начать отмечать клетки.",
     "Mantén el dedo quieto un momento para empezar a marcar casillas."},
};

}  // namespace pixeltale::option_tutorial_texts
