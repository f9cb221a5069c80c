/*
 * Builds an achievement's name and description from its key and a language. Split cuts the key
 * into size, episode and chapter, Text picks one of six patterns, and Fill puts the parts into its
 * placeholders. Keys are not validated: whatever does not start with "ep" after the prefix is read
 * as a size.
 */
#include "game/menus/achievement_texts.h"

#include <string_view>

#include "game/ui/localized_text.h"

namespace pixeltale {

namespace {

// {n} is a size ("10×10"), {e} an episode, {c} a chapter.
const LocalizedText kStartName{.en = "{n} beginner", .fr = "Débutant {n}", .de = "{n}-Einsteiger", .ja = "{n} ビギナー",
                               .ko = "{n} 입문", .ru = "Новичок {n}", .es = "Principiante {n}"};
const LocalizedText kStartText{.en = "Solve a {n} picture.",
                               .fr = "Résolvez une image {n}.",
                               .de = "Löse ein {n}-Bild.",
                               .ja = "{n}の絵を解く。",
                               .ko = "{n} 그림을 하나 푸세요.",
                               .ru = "Решите картинку {n}.",
                               .es = "Resuelve una imagen de {n}."};
const LocalizedText kCompleteName{.en = "{n} master", .fr = "Maître {n}", .de = "{n}-Meister", .ja = "{n} マスター",
                                  .ko = "{n} 마스터", .ru = "Мастер {n}", .es = "Maestro {n}"};
const LocalizedText kCompleteText{.en = "Solve every {n} picture.",
                                  .fr = "Résolvez toutes les images {n}.",
                                  .de = "Löse alle {n}-Bilder.",
                                  .ja = "{n}の絵をすべて解く。",
                                  .ko = "{n} 그림을 모두 푸세요.",
                                  .ru = "Решите все картинки {n}.",
                                  .es = "Resuelve todas las imágenes de {n}."};
const LocalizedText kChapterName{.en = "Episode {e} · Chapter {c}",
                                 .fr = "Épisode {e} · Chapitre {c}",
                                 .de = "Episode {e} · Kapitel {c}",
                                 .ja = "エピソード{e}・チャプター{c}",
                                 .ko = "에피소드 {e} · 챕터 {c}",
                                 .ru = "Эпизод {e} · Глава {c}",
                                 .es = "Episodio {e} · Capítulo {c}"};
const LocalizedText kChapterText{.en = "Complete chapter {c} of episode {e}.",
                                 .fr = "Terminez le chapitre {c} de l'épisode {e}.",
                                 .de = "Schließe Kapitel {c} von Episode {e} ab.",
                                 .ja = "エピソード{e}のチャプター{c}をクリアする。",
                                 .ko = "에피소드 {e}의 챕터 {c}를 완료하세요.",
                                 .ru = "Пройдите главу {c} эпизода {e}.",
                                 .es = "Completa el capítulo {c} del episodio {e}."};
const LocalizedText kTitle{.en = "Achievements", .fr = "Succès", .de = "Erfolge", .ja = "実績",
                           .ko = "업적", .ru = "Достижения", .es = "Logros"};

// Replaces the first occurrence only, so a translation may use each field once. Text without the
// field is left unchanged, which lets all three fills run on every pattern.
void Fill(std::string& text, std::string_view field, const std::string& value) {
  if (auto at = text.find(field); at != std::string::npos) text.replace(at, field.size(), value);
}

// The parts of a key: "achievement_10x10_start" or "achievement_ep1_chapter_3_complete".
struct Parts {
  // Tells which strings Split fills: episode and chapter when true, size when false.
  bool bChapter = false;
  // Matters only for size keys, since the chapter patterns are chosen without looking at it.
  bool bComplete = false;
  std::string size, episode, chapter;
};

Parts Split(const std::string& key) {
  constexpr std::string_view kPrefix = "achievement_";
  Parts parts;
  // The prefix is cut off by length, not compared. The min keeps substr from throwing on a shorter
  // key, which leaves rest empty.
  std::string rest = key.substr(std::min(key.size(), kPrefix.size()));
  parts.bComplete = rest.ends_with("_complete");
  if (rest.starts_with("ep")) {
    parts.bChapter = true;
    // In "ep1_chapter_3_complete" the first underscore is at 3, so 3 - 2 = 1 character is taken:
    // "1".
    parts.episode = rest.substr(2, rest.find('_') - 2);
    auto chapterAt = rest.find("chapter_");
    // In the same key "chapter_" starts at 4 and the last underscore is at 13, so 13 - 4 - 8 = 1
    // character is taken from 12: "3". With no suffix after the number the unsigned count wraps to
    // its maximum and substr runs to the end.
    if (chapterAt != std::string::npos) parts.chapter = rest.substr(chapterAt + 8, rest.rfind('_') - chapterAt - 8);
    return parts;
  }
  // "10x10_start" gives "10", which is then used for both sides, so the number after the x has no
  // effect.
  std::string side = rest.substr(0, rest.find('x'));
  parts.size = side + "×" + side;
  return parts;
}

std::string Text(const std::string& key, int language, bool bName) {
  Parts parts = Split(key);
  // A chapter key gets the chapter wording whatever its ending, and a size key that does not end
  // in "_complete" gets the start wording.
  const LocalizedText& pattern = parts.bChapter ? (bName ? kChapterName : kChapterText)
                                 : parts.bComplete ? (bName ? kCompleteName : kCompleteText)
                                                   : (bName ? kStartName : kStartText);
  // A separate string, so filling it leaves the shared pattern intact for the next call.
  std::string text = pattern.For(language);
  Fill(text, "{n}", parts.size);
  Fill(text, "{e}", parts.episode);
  Fill(text, "{c}", parts.chapter);
  return text;
}

}  // namespace

std::string AchievementName(const std::string& key, int language) { return Text(key, language, true); }

std::string AchievementDescription(const std::string& key, int language) { return Text(key, language, false); }

std::string AchievementsTitle(int language) { return kTitle.For(language); }

}  // namespace pixeltale
