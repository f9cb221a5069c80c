#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// A stretch of text in one colour: a tag's colour, or white outside any colour tag, where the
// label's own colour shows.
struct TextRun {
  std::string text;
  Color color = Color::White();
  // Inside a colour tag: the tag's colour replaces the label's own.
  bool bColored = false;
  bool operator==(const TextRun&) const = default;
};

// Splits colour markup into runs: <color=#RRGGBB>, <color=#RRGGBBAA> or <color=name> opens a
// colour, </color> closes the innermost one; tag names are case-insensitive and tags nest.
// A tag that is unknown, malformed or has no partner is kept as plain text, so no character is
// ever lost. Runs are never empty; neighbours of one colour are merged.
std::vector<TextRun> ParseRichText(std::string_view markup);

// The text as it reads once the markup is gone.
std::string StripRichText(std::string_view markup);

// "#RRGGBB", "#RRGGBBAA" (also without '#') or a colour name such as "red"; nothing otherwise.
std::optional<Color> ParseColorValue(std::string_view value);

}  // namespace engine
