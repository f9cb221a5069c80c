#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A glyph's coverage bitmap: one byte a pixel, top row first (as rasterisers produce it).
struct GlyphBitmap {
  int width = 0, height = 0;
  // Offset of the bitmap's top-left corner from the pen on the baseline, in pixels, y down.
  int left = 0, top = 0;
  std::vector<uint8_t> coverage;
};

// A TrueType or OpenType (CFF) font read with stb_truetype. Metrics are in font units; multiply
// by ScaleForSize() to get pixels.
class Font {
 public:
  // Null, with a log line, when the bytes hold no face stb_truetype can read.
  static std::shared_ptr<Font> FromBytes(std::string bytes, std::string name = "", int faceIndex = 0);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& Name() const { return name; }
  // 0 is the font's "missing glyph".
  int GlyphIndex(char32_t codepoint) const;
  bool HasGlyph(char32_t codepoint) const { return GlyphIndex(codepoint) != 0; }
  // Glyph indices run from 0 to GlyphCount() - 1.
  int GlyphCount() const;

  // Scale that maps one em to pixelSize pixels.
  float ScaleForSize(float pixelSize) const;
  int Ascent() const { return ascent; }
  int Descent() const { return descent; }  // negative: below the baseline
  int LineGap() const { return lineGap; }
  int Advance(int glyph) const;
  bool HasKerning() const { return bKerning; }
  int Kerning(int leftGlyph, int rightGlyph) const;

  GlyphBitmap Rasterize(int glyph, float scale) const;

 private:
  struct Impl;
  Font(std::unique_ptr<Impl> state, std::string fontName);

  std::unique_ptr<Impl> impl;
  std::string name;
  int ascent = 0, descent = 0, lineGap = 0;
  bool bKerning = false;
};

}  // namespace engine
