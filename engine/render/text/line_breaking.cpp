#include "engine/render/text/line_breaking.h"

#include <algorithm>
#include <iterator>

namespace engine {

namespace {
// Sorted, for binary search.
constexpr char32_t kNoLineStart[] = {
    U'!', U'%', U')', U',', U'.', U':', U';', U'?', U']', U'}', 0x00A2, 0x00B0, 0x2019, 0x201D, 0x2025, 0x2026,
    0x2030, 0x2032, 0x2033, 0x2103, 0x3001, 0x3002, 0x3005, 0x3009, 0x300B, 0x300D, 0x300F, 0x3011, 0x3015,
    0x3017, 0x3019, 0x301B, 0x301C, 0x3041, 0x3043, 0x3045, 0x3047, 0x3049, 0x3063, 0x3083, 0x3085, 0x3087,
    0x308E, 0x3095, 0x3096, 0x309B, 0x309C, 0x309D, 0x309E, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30C3,
    0x30E3, 0x30E5, 0x30E7, 0x30EE, 0x30F5, 0x30F6, 0x30FB, 0x30FC, 0x30FD, 0x30FE, 0x31F0, 0x31F1, 0x31F2,
    0x31F3, 0x31F4, 0x31F5, 0x31F6, 0x31F7, 0x31F8, 0x31F9, 0x31FA, 0x31FB, 0x31FC, 0x31FD, 0x31FE, 0x31FF,
    0xFF01, 0xFF05, 0xFF09, 0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B, 0xFF1F, 0xFF3D, 0xFF5D, 0xFF5E, 0xFF61, 0xFF63,
    0xFF64, 0xFF67, 0xFF68, 0xFF69, 0xFF6A, 0xFF6B, 0xFF6C, 0xFF6D, 0xFF6E, 0xFF6F, 0xFF70,
};
constexpr char32_t kNoLineEnd[] = {
    U'$', U'(', U'[', U'{', 0x00A3, 0x00A5, 0x2018, 0x201C, 0x3008, 0x300A, 0x300C, 0x300E,
    0x3010, 0x3014, 0x3016, 0x3018, 0x301A, 0xFF08, 0xFF3B, 0xFF5B, 0xFF62,
};
static_assert(std::is_sorted(std::begin(kNoLineStart), std::end(kNoLineStart)));
static_assert(std::is_sorted(std::begin(kNoLineEnd), std::end(kNoLineEnd)));

template <size_t N>
bool Contains(const char32_t (&sorted)[N], char32_t c) {
  return std::binary_search(std::begin(sorted), std::end(sorted), c);
}

// Jamo, compatibility jamo, syllables and their half-width forms.
bool IsHangul(char32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xA960 && c <= 0xA97F) ||
         (c >= 0xAC00 && c <= 0xD7FF) || (c >= 0xFFA0 && c <= 0xFFDC);
}

// Scripts written without spaces, where a line may end between any two characters: Han, Kana,
// their punctuation and the full-width forms. Hangul shares these blocks but is written in
// spaced words.
bool BreaksBetweenCharacters(char32_t c) {
  if (c < 0x2E80 || IsHangul(c)) return false;
  return c <= 0x4DBF || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool IsHyphen(char32_t c) { return c == U'-' || c == 0x2010; }
}  // namespace

bool IsBreakingSpace(char32_t c) { return c == ' ' || c == 0x3000 || (c >= 0x2000 && c <= 0x200B); }

bool CanBreakBetween(char32_t before, char32_t after) {
  if (IsBreakingSpace(after)) return false;
  if (IsBreakingSpace(before)) return true;
  // A hyphen before a digit is a minus sign or a range ("-5", "1-2"); a run of hyphens stays together.
  bool bAfterHyphen = IsHyphen(before) && !IsHyphen(after) && !(after >= U'0' && after <= U'9');
  // Hangul glues to whatever touches it, so a Korean word mixed with Han or kana stays whole.
  bool bBetweenCharacters = (BreaksBetweenCharacters(before) || BreaksBetweenCharacters(after)) &&
                            !IsHangul(before) && !IsHangul(after);
  if (!bAfterHyphen && !bBetweenCharacters) return false;
  return !Contains(kNoLineStart, after) && !Contains(kNoLineEnd, before);
}

}  // namespace engine
