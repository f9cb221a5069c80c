#pragma once

namespace engine {

// Spaces a line may end at; they hang past the edge and are never drawn.
bool IsBreakingSpace(char32_t codepoint);
// Whether a line may end between two neighbouring characters: after a space or a hyphen, or
// between the characters of scripts written without spaces (Han, Kana, full-width forms),
// except where punctuation must stay with its neighbour (no line starts with a closing mark or
// small kana, none ends with an opening one). Hangul is written in spaced words, so it breaks
// only where Latin does.
bool CanBreakBetween(char32_t before, char32_t after);

}  // namespace engine
