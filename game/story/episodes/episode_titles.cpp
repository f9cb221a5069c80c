/*
 * Holds the banner titles of the episodes in seven languages and hands them out by episode index.
 * A row's position is its index, in the same order as the rules table, so "Awake" in the seventh
 * row belongs to episode 6. Within a row the strings are matched to LocalizedText by position
 * alone, so a language left out in the middle would shift the ones after it. The French no-break
 * space is written as an escape to keep it visible in the source.
 */
#include "game/story/episodes/episode_titles.h"

#include <array>

namespace pixeltale::episodes {

namespace {

// English, French, German, Japanese, Korean, Russian, Spanish. The French colons follow a
// no-break space.
const std::array<LocalizedText, 13> kTitles{{
    {"Wandering in a Forest", "Vagabondage dans une forêt", "Durch den Wald hindurch", "森を彷徨う少女", "숲을 헤매는 소녀",
     "Блуждание по лесу", "Vagando en un bosque"},
    {"Dark Room", "Chambre sombre", "Dunkles Zimmer", "暗い夜", "어두운 방", "Темная комната", "Habitación oscura"},
    {"Birdcage of Trust", "Cage à oiseau de confiance", "Vogelkäfig des Vertrauens", "信頼の鳥かご", "믿음의 새장",
     "Клетка доверия", "La jaula de la confianza"},
    {"Forest of Greed: Chapter 1", "Forêt de la cupidité\u00A0: Chapitre 1", "Wald der Gier: Kapitel 1", "欲の森 1章",
     "욕심의 숲 1장", "Лес жадности: Часть 1", "Bosque de la Ambición: Capítulo 1"},
    {"Forest of Greed: Chapter 2", "Forêt de la cupidité\u00A0: Chapitre 2", "Wald der Gier: Kapitel 2", "欲の森 2章",
     "욕심의 숲 2장", "Лес жадности: Часть 2", "Bosque de la Ambición: Capítulo 2"},
    {"To the Garden of Dreams", "Vers le jardin des rêves", "Zum Garten der Träume", "夢の庭へ", "꿈의 정원으로", "В сад снов",
     "Al Jardín de los Sueños"},
    {"Awake", "Éveillée", "Erwacht", "目覚め", "깨어나다", "Пробуждение", "Despertar"},
    {"Dream Guardian", "Le gardien des rêves", "Traumhüter", "夢の守護者", "꿈의 수호자", "Хранитель снов",
     "Guardián de los sueños"},
    {"Seed of Courage", "La graine du courage", "Aufkeimender Mut", "勇気の種", "용기의 씨앗", "Семя отваги",
     "Semilla de la valentía"},
    {"Attic's Guardian", "Le gardien du grenier", "Der Dachbodenwächter", "屋根裏部屋の守護者", "다락방의 수호자",
     "Хранитель чердака", "Guardián del ático"},
    {"Encounter with Nightmare", "Rencontre avec le Cauchemar", "Eine Begegnung mit dem Albtraum", "悪夢との遭遇",
     "악몽과의 조우", "Столкновение с Кошмаром", "Encuentro con Pesadilla"},
    {"Head to Head", "Face à face", "Teddy gegen Albtraum", "真剣勝負", "정면승부", "Лицом к лицу", "Cara a cara"},
    {"Dream Keeper", "Le protecteur des rêves", "Der Traumhüter", "ドリームキーパー", "드림키퍼", "Хранитель снов",
     "Protector de los sueños"},
}};

}  // namespace

// Throws std::out_of_range outside 0 to 12. The reference points into a table that lives as long
// as the program, which lets EpisodeChapter::Title return its address.
const LocalizedText& EpisodeTitle(int index) { return kTitles.at(static_cast<size_t>(index)); }

}  // namespace pixeltale::episodes
