/*
 * Lays text out as textured quads. Build decodes the text into characters, breaks them into lines
 * at one pixel size and emits quads for them; best fit first repeats the line breaking at several
 * trial sizes. The steps share member buffers and must run in that order: BreakLines writes
 * positions into the characters Decode made, and Emit reads both. Positions stay in raster pixels
 * until Emit converts them to box units. The returned reference is to the layout's own result,
 * which the next Build overwrites.
 */
#include "engine/render/text/text_layout.h"

#include <cmath>

#include "engine/render/text/line_breaking.h"
#include "engine/render/text/utf8.h"

namespace engine {

namespace {
// Raster pixels of tolerance, so float rounding in the summed advances does not push text that
// just fits over the edge.
constexpr float kFitSlack = 0.01f;

int PixelSize(float size, float rasterScale) { return std::max(1, static_cast<int>(std::lround(size * rasterScale))); }

struct VerticalMetrics {
  float ascent, descent, lineHeight;  // raster pixels; descent is negative
  // Line spacing counts between baselines only: with ascent 20, descent -5 and line height 30, one
  // line takes 25 and two take 55.
  float BlockHeight(size_t lineCount) const {
    return lineCount == 0 ? 0 : (ascent - descent) + static_cast<float>(lineCount - 1) * lineHeight;
  }
};

VerticalMetrics Metrics(const Font& font, int pixelSize, float lineSpacing) {
  float scale = font.ScaleForSize(static_cast<float>(pixelSize));
  return {font.Ascent() * scale, font.Descent() * scale,
          (font.Ascent() - font.Descent() + font.LineGap()) * scale * lineSpacing};
}

float HorizontalFactor(TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::UpperCenter: case TextAlignment::MiddleCenter: case TextAlignment::LowerCenter: return 0.5f;
    case TextAlignment::UpperRight: case TextAlignment::MiddleRight: case TextAlignment::LowerRight: return 1;
    default: return 0;
  }
}

float VerticalFactor(TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::MiddleLeft: case TextAlignment::MiddleCenter: case TextAlignment::MiddleRight: return 0.5f;
    case TextAlignment::LowerLeft: case TextAlignment::LowerCenter: case TextAlignment::LowerRight: return 1;
    default: return 0;
  }
}

DrawCommand Quad(const CachedGlyph& glyph, Vec2 pen, float unitsPerPixel, Color tint) {
  DrawCommand command;
  command.image = glyph.atlas;
  command.source = glyph.source;
  Vec2 low = (pen + glyph.offset) * unitsPerPixel;
  Vec2 high = low + glyph.size * unitsPerPixel;
  command.corners[0] = low;
  command.corners[1] = {high.x, low.y};
  command.corners[2] = high;
  command.corners[3] = {low.x, high.y};
  command.tint = tint;
  return command;
}
}  // namespace

const TextLayoutResult& TextLayout::Build(GlyphCache& cache, std::string_view text, const TextSettings& settings) {
  float rasterScale = settings.rasterScale > 0 ? settings.rasterScale : 1;
  Decode(cache, text, settings);

  float size = settings.fontSize;
  if (settings.bBestFit) {
    // Whole sizes only, so best fit never asks the cache for more than a handful of sizes.
    int low = std::max(1, static_cast<int>(std::ceil(settings.minSize)));
    int high = std::max(low, static_cast<int>(std::floor(settings.maxSize)));
    // Binary search for the largest size that fits, assuming smaller sizes fit whenever a larger
    // one does. The middle rounds up so the range always shrinks: for 10 and 11 it is 11, while
    // rounding down would give 10 and loop forever once 10 fits. If nothing fits, the smallest
    // size is used anyway.
    while (low < high) {
      int middle = (low + high + 1) / 2;
      if (Fits(cache, PixelSize(static_cast<float>(middle), rasterScale), settings))
        low = middle;
      else
        high = middle - 1;
    }
    size = static_cast<float>(low);
  }
  int pixelSize = PixelSize(size, rasterScale);
  // Needed after best fit too, because the lines and positions left behind belong to the last size
  // tried, not necessarily the chosen one.
  BreakLines(cache, pixelSize, settings);
  result.fontSize = size;
  Emit(cache, pixelSize, settings);
  cache.Publish();
  return result;
}

void TextLayout::Decode(GlyphCache& cache, std::string_view text, const TextSettings& settings) {
  characters.clear();
  runs.clear();
  if (settings.bRichText)
    runs = ParseRichText(text);
  else if (!text.empty())
    runs.push_back({std::string(text), Color::White()});
  for (const TextRun& run : runs) {
    Utf8Reader reader(run.text);
    for (char32_t codepoint; reader.Next(codepoint);) {
      if (codepoint == '\r') continue;
      if (codepoint == '\t') codepoint = ' ';
      Character character;
      character.codepoint = codepoint;
      // A newline is never drawn, so its glyph is not looked up; BreakLines keeps it out of the
      // lines.
      character.glyph = codepoint == '\n' ? 0 : cache.GlyphIndex(codepoint);
      // A colour tag replaces the label's colour; the label's alpha still fades the whole text.
      character.color = run.bColored ? run.color.WithAlpha(run.color.a * settings.color.a) : settings.color;
      characters.push_back(character);
    }
  }
}

// Greedy: characters are placed one by one, and when one passes the width the line closes at its
// last break and the characters after that are placed again on a new line.
bool TextLayout::BreakLines(GlyphCache& cache, int pixelSize, const TextSettings& settings) {
  const Font& font = cache.GetFont();
  float scale = font.ScaleForSize(static_cast<float>(pixelSize));
  float rasterScale = settings.rasterScale > 0 ? settings.rasterScale : 1;
  float maxWidth = settings.boxSize.x * rasterScale;
  bool bWrapping = settings.bWordWrap && maxWidth > 0;
  float letterGap = settings.letterSpacing * static_cast<float>(pixelSize);
  float wordGap = settings.wordSpacing * static_cast<float>(pixelSize);
  bool bWordsWhole = true;
  lines.clear();
  Line line;
  size_t breakAt = 0;  // last place in the current line where it may end; 0: none yet
  float pen = 0;

  auto place = [&](size_t index) {
    Character& character = characters[index];
    bool bSpace = IsBreakingSpace(character.codepoint);
    character.advance = font.Advance(character.glyph) * scale + (bSpace ? wordGap : 0);
    // The first character of a line has no left neighbour, so it gets neither kerning nor letter
    // gap and starts at 0. The gap goes into the pen, not the advance, so a line's width has none
    // at its end.
    if (index > line.first) {
      pen += cache.Kerning(characters[index - 1].glyph, character.glyph) * scale;
      if (!bSpace && !IsBreakingSpace(characters[index - 1].codepoint)) pen += letterGap;
    }
    character.x = pen;
    pen += character.advance;
  };
  auto startLine = [&](size_t first) {
    CloseLine(line, first);
    line = Line{first, first, 0};
    breakAt = 0;
    pen = 0;
  };

  for (size_t i = 0; i < characters.size(); ++i) {
    char32_t codepoint = characters[i].codepoint;
    if (codepoint == '\n') {
      CloseLine(line, i);
      line = Line{i + 1, i + 1, 0};
      breakAt = 0;
      pen = 0;
      continue;
    }
    if (i > line.first && CanBreakBetween(characters[i - 1].codepoint, codepoint)) breakAt = i;
    place(i);
    // Spaces never push a line over: they hang past the edge and are not counted in its width.
    while (bWrapping && i > line.first && !IsBreakingSpace(codepoint) && pen > maxWidth + kFitSlack) {
      // With characters 10 wide and a limit of 35, "ab cdef" reaches 40 at 'c' and breaks before
      // it. The new line reaches 40 again at 'f', has no break to use and is split there. The loop
      // repeats because the moved part may still be too wide, and stops once the line starts at i,
      // so a line keeps at least one character even if that alone is too wide.
      size_t next = breakAt > line.first ? breakAt : i;
      if (next == i && breakAt <= line.first) bWordsWhole = false;
      startLine(next);
      for (size_t j = next; j <= i; ++j) place(j);
    }
  }
  // Text ending in a newline gets a last, empty line; empty text gets no line at all.
  if (!characters.empty()) CloseLine(line, characters.size());
  return bWordsWhole;
}

void TextLayout::CloseLine(Line line, size_t end) {
  line.end = end;
  line.width = 0;
  // The width is the right edge of the last character that is not a space, so inner spaces count
  // and a line of spaces has width 0.
  for (size_t j = line.first; j < end; ++j)
    if (!IsBreakingSpace(characters[j].codepoint)) line.width = characters[j].x + characters[j].advance;
  lines.push_back(line);
}

// A split word counts as not fitting, even if the pieces would. A box side of 0 or less sets no
// limit. Each call replaces the current lines.
bool TextLayout::Fits(GlyphCache& cache, int pixelSize, const TextSettings& settings) {
  float rasterScale = settings.rasterScale > 0 ? settings.rasterScale : 1;
  float maxWidth = settings.boxSize.x * rasterScale;
  if (!BreakLines(cache, pixelSize, settings)) return false;
  if (maxWidth > 0)
    for (const Line& line : lines)
      if (line.width > maxWidth + kFitSlack) return false;
  float maxHeight = settings.boxSize.y * rasterScale;
  return maxHeight <= 0 || Metrics(cache.GetFont(), pixelSize, settings.lineSpacing).BlockHeight(lines.size()) <=
                               maxHeight + kFitSlack;
}

void TextLayout::Emit(GlyphCache& cache, int pixelSize, const TextSettings& settings) {
  float rasterScale = settings.rasterScale > 0 ? settings.rasterScale : 1;
  float unitsPerPixel = 1 / rasterScale;
  VerticalMetrics metrics = Metrics(cache.GetFont(), pixelSize, settings.lineSpacing);
  Vec2 box = settings.boxSize * rasterScale;

  size_t shown = lines.size();
  result.bTruncated = false;
  // Drops lines from the end until the rest fits, down to none when even one line is too tall.
  if (settings.verticalOverflow == VerticalOverflow::Truncate && box.y > 0) {
    while (shown > 0 && metrics.BlockHeight(shown) > box.y + kFitSlack) --shown;
    result.bTruncated = shown < lines.size();
  }

  float blockHeight = metrics.BlockHeight(shown);
  float widest = 0;
  for (size_t l = 0; l < shown; ++l) widest = std::max(widest, lines[l].width);
  result.size = Vec2{widest, blockHeight} * unitsPerPixel;
  result.commands.clear();
  result.lines.clear();
  result.characterCount = 0;
  float horizontal = HorizontalFactor(settings.alignment);
  // Height runs upwards: for a box of 100 and a block of 40, the top is at 100, 70 or 40 for
  // upper, middle and lower alignment.
  float top = box.y - (box.y - blockHeight) * VerticalFactor(settings.alignment);
  auto baselineOf = [&](size_t l) { return std::round(top - metrics.ascent - static_cast<float>(l) * metrics.lineHeight); };
  for (size_t l = 0; l < shown; ++l) {
    int count = static_cast<int>(lines[l].end - lines[l].first);
    result.lines.push_back({static_cast<int>(lines[l].first), count, lines[l].width * unitsPerPixel,
                            baselineOf(l) * unitsPerPixel});
    result.characterCount += count;
  }
  int outlineRadius = settings.bOutline ? std::max(1, static_cast<int>(std::lround(settings.outlineWidth * rasterScale))) : 0;
  int visible = settings.visibleCharacters >= 0 ? settings.visibleCharacters : result.characterCount;

  // Every outline goes down before any glyph, so no outline covers a neighbouring letter.
  for (int pass = outlineRadius > 0 ? 0 : 1; pass < 2; ++pass) {
    // Starts again in each pass, so outlines and glyphs cover the same characters.
    int drawn = 0;
    for (size_t l = 0; l < shown && drawn < visible; ++l) {
      const Line& line = lines[l];
      float left = (box.x - line.width) * horizontal;
      float baseline = baselineOf(l);
      // Spaces use up the visible count although they draw nothing; newlines do not, as no line
      // holds them.
      for (size_t j = line.first; j < line.end && drawn < visible; ++j, ++drawn) {
        const Character& character = characters[j];
        if (IsBreakingSpace(character.codepoint)) continue;
        Color tint = character.color;
        // Rounding happens here and not in the stored x, so the error does not add up along the
        // line.
        Vec2 pen{std::round(left + character.x), baseline};
        const CachedGlyph& glyph = cache.Get(character.glyph, pixelSize, pass == 0 ? outlineRadius : 0);
        if (!glyph.atlas) continue;
        Color color = pass == 0 ? settings.outlineColor.WithAlpha(settings.outlineColor.a * tint.a) : tint;
        result.commands.push_back(Quad(glyph, pen, unitsPerPixel, color));
      }
    }
  }
}

}  // namespace engine
