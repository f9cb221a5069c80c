/*
 * Holds the hub's own wording as compile-time constants, one LocalizedText for each message with
 * its translations side by side.
 */
#pragma once

#include "game/ui/localized_text.h"

namespace pixeltale::hub_texts {

// The order of the languages is fixed by position: English, French, German, Japanese, Korean,
// Russian, Spanish. A swapped or skipped entry still compiles but shows the wrong language.
inline constexpr LocalizedText kOptions{"Options", "Options", "Optionen", "オプション", "옵션", "Настройки", "Opciones"};
inline constexpr LocalizedText kJourney{"Journey", "Voyage", "Reise", "ジャーニー", "여정", "Путешествие", "Viaje"};
inline constexpr LocalizedText kStory{"Story", "Histoire", "Geschichte", "ストーリー", "스토리", "История", "Historia"};
// Shown in a box that shrinks its text no further than size 24, so keep new wording about as short
// as this.
inline constexpr LocalizedText kLeaveNotice{"Press back again to leave",
                                            "Appuyez encore sur retour pour quitter",
                                            "Zum Beenden noch einmal Zurück drücken",
                                            "もう一度戻るを押すと終了します",
                                            "한 번 더 누르면 종료됩니다",
                                            "Нажмите «назад» ещё раз, чтобы выйти",
                                            "Pulsa atrás otra vez para salir"};
inline constexpr LocalizedText kSigningIn{"Signing in…", "Connexion…", "Anmeldung…", "ログイン中…", "로그인 중…",
                                          "Вход…", "Iniciando sesión…"};
// The line breaks are part of the text. Korean takes three lines and the others two, so a label
// for this message needs room for three.
inline constexpr LocalizedText kNoService{
    "Sign-in is not available here.\nYou play as a guest; your progress stays on this device.",
    "La connexion n'est pas disponible ici.\nVous jouez en invité ; votre progression reste sur cet appareil.",
    "Anmeldung ist hier nicht verfügbar.\nDu spielst als Gast; dein Fortschritt bleibt auf diesem Gerät.",
    "ここではログインできません。\nゲストとして遊びます。進行状況はこの端末に残ります。",
    "여기서는 로그인할 수 없습니다.\n게스트로 플레이합니다.\n진행 상황은 이 기기에 남습니다.",
    "Вход здесь недоступен.\nВы играете как гость, прогресс хранится на этом устройстве.",
    "El inicio de sesión no está disponible aquí.\nJuegas como invitado; tu progreso se queda en este dispositivo."};
inline constexpr LocalizedText kWelcome{"How would you like to play?", "Comment voulez-vous jouer ?",
                                        "Wie möchtest du spielen?", "どちらで遊びますか？", "어떻게 플레이할까요?",
                                        "Как вы хотите играть?", "¿Cómo quieres jugar?"};

}  // namespace pixeltale::hub_texts
