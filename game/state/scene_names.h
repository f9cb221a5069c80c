/*
 * Gives scene names one shared spelling for code that loads or compares scenes. The constants are
 * plain pointers, so compare them through a std::string, as == between two of them compares
 * addresses. The full list has its size written out: too many entries do not compile, too few
 * leave null pointers at its end.
 */
#pragma once

#include <array>

namespace pixeltale::scenes {

inline constexpr const char* kPreprocessing = "Preprocessing";
inline constexpr const char* kIntro1 = "Intro1";
inline constexpr const char* kIntro2 = "Intro2";
inline constexpr const char* kMain = "Main";
inline constexpr const char* kIngame = "Ingame";
inline constexpr const char* kHowTo = "HowTo";
inline constexpr const char* kCollectionBook = "CollectionBook";
inline constexpr const char* kEnding = "Ending";
inline constexpr const char* kEnding2 = "Ending2";

// Every scene of the game, in no particular order.
inline constexpr std::array<const char*, 25> kAll{
    kPreprocessing, kIntro1, kIntro2, kMain, kIngame, "Chapter1_1", "Chapter1_2", "Chapter1_3", "Chapter1_4",
    "Chapter1_5", "Chapter1_6", "Chapter1_7", "Chapter2_1", "Chapter2_2", "Chapter2_3", "Chapter2_4",
    "Chapter2_5", "Chapter2_6", "CutScene1", "CutScene2", "CutScene3", kEnding, kEnding2, kHowTo,
    kCollectionBook};

}  // namespace pixeltale::scenes
