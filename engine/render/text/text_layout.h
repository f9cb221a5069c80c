#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/render_backend.h"
#include "engine/render/text/glyph_cache.h"
#include "engine/render/text/rich_text.h"

namespace engine {

enum class TextAlignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// What happens to lines below the bottom of the box.
enum class VerticalOverflow { Overflow, Truncate };

struct TextSettings {
  float fontSize = 32;    // one em, in box units
  float lineSpacing = 1;  // multiplies the font's line height
  // Ems added between two neighbouring characters that are not spaces (negative tightens), and
  // to the width of every space: numbers set apart by spaces read as separate numbers.
  float letterSpacing = 0;
  float wordSpacing = 0;
  TextAlignment alignment = TextAlignment::UpperLeft;
  Vec2 boxSize;           // a width of 0 or less never wraps
  bool bWordWrap = true;  // off: lines end only at "\n" and run past the box's sides
  VerticalOverflow verticalOverflow = VerticalOverflow::Overflow;
  // Shrinks (or grows) the size to the largest whole size in [minSize, maxSize] that fits the
  // box; fontSize is then ignored.
  bool bBestFit = false;
  float minSize = 10, maxSize = 40;
  bool bRichText = true;
  // Colour of the text outside colour tags; its alpha fades all of the text.
  Color color = Color::White();
  bool bOutline = false;
  Color outlineColor = Color::Black();
  float outlineWidth = 1;  // box units
  // Target pixels per box unit: glyphs are rasterised at fontSize * rasterScale pixels so they
  // stay sharp on a scaled canvas, while positions stay in box units.
  float rasterScale = 1;
  // With a value of 0 or more, only that many characters are drawn (typing effects); the layout
  // is that of the whole text so nothing moves while it is revealed.
  int visibleCharacters = -1;

  bool operator==(const TextSettings&) const = default;
};

// One laid-out line. first and count index the codepoints of the text with its markup gone
// (and any '\r' dropped); a line's ending "\n" belongs to no line.
struct TextLine {
  int first = 0, count = 0;
  float width = 0;     // box units, trailing spaces excluded
  float baseline = 0;  // box space
};

struct TextLayoutResult {
  // Outline quads first, then glyph quads, corners in box space: origin at the box's
  // bottom-left corner, y up, the box reaching to boxSize.
  std::vector<DrawCommand> commands;
  std::vector<TextLine> lines;  // the lines shown
  Vec2 size;                // extent of the laid-out lines, box units
  float fontSize = 0;       // the size used (best fit may have chosen another)
  int characterCount = 0;   // drawable characters, for visibleCharacters
  bool bTruncated = false;  // lines were dropped at the bottom of the box
};

// Lays text out into glyph quads. Keep one per label: its buffers are reused between calls, so
// laying out again allocates nothing once glyphs are cached.
class TextLayout {
 public:
  const TextLayoutResult& Build(GlyphCache& cache, std::string_view text, const TextSettings& settings);
  const TextLayoutResult& Result() const { return result; }

 private:
  struct Character {
    char32_t codepoint = 0;
    int glyph = 0;
    Color color;
    float x = 0;        // where the glyph's pen stands within its line, raster pixels
    float advance = 0;  // raster pixels, kerning not included
  };
  struct Line {
    size_t first = 0, end = 0;  // characters [first, end)
    float width = 0;            // raster pixels, trailing spaces excluded
  };

  void Decode(GlyphCache& cache, std::string_view text, const TextSettings& settings);
  // Returns false when a word had to be split because it is wider than the box.
  bool BreakLines(GlyphCache& cache, int pixelSize, const TextSettings& settings);
  void CloseLine(Line line, size_t end);
  bool Fits(GlyphCache& cache, int pixelSize, const TextSettings& settings);
  void Emit(GlyphCache& cache, int pixelSize, const TextSettings& settings);

  std::vector<TextRun> runs;
  std::vector<Character> characters;
  std::vector<Line> lines;
  TextLayoutResult result;
};

}  // namespace engine
