#pragma once

namespace engine {

// Spaces a line may end at; they hang past the edge and are never drawn.
bool IsBreakingSpace(char32_t codepoint);
// Whether a line may end between two neighbouring characters: after a space, or next to a CJK
// character (Han, Kana, Hangul, full-width forms), except where punctuation must stay with its
// neighbour (no line starts with a closing mark or small kana, none ends with an opening one).
bool CanBreakBetween(char32_t before, char32_t after);

}  // namespace engine
