#include "engine/render/text/line_breaking.h"

#include <string_view>

namespace engine {

namespace {
constexpr std::u32string_view kNoLineStart =
    U"!%),.:;?]}\u00A2\u00B0\u2019\u201D\u2030\u2032\u2033\u2103\u2026\u2025\u3001\u3002\u3005\u3009\u300B\u300D"
    U"\u300F\u3011\u3015\u3017\u3019\u301B\u301C\u309B\u309C\u309D\u309E\u30FB\u30FD\u30FE\u30FC"
    U"\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6"
    U"\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E\u3095\u3096"
    U"\uFF01\uFF05\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D\uFF5E";
constexpr std::u32string_view kNoLineEnd =
    U"([{$\u00A3\u00A5\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\u3016\u3018\u301A\uFF08\uFF3B\uFF5B";

bool IsCjk(char32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
         (c >= 0xA960 && c <= 0xA97F) || (c >= 0xAC00 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}
}  // namespace

bool IsBreakingSpace(char32_t c) { return c == ' ' || c == 0x3000 || (c >= 0x2000 && c <= 0x200B); }

bool CanBreakBetween(char32_t before, char32_t after) {
  if (IsBreakingSpace(after)) return false;
  if (IsBreakingSpace(before)) return true;
  if (kNoLineStart.find(after) != std::u32string_view::npos || kNoLineEnd.find(before) != std::u32string_view::npos)
    return false;
  return IsCjk(before) || IsCjk(after);
}

}  // namespace engine
