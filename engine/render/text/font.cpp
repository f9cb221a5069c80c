/*
 * Reads a font face from bytes in memory and answers glyph, metric and bitmap queries through
 * stb_truetype. FromBytes finds the face's offset, checks its table directory and initialises the
 * face before a Font is constructed, so the later methods query a face that has passed all three
 * steps. The face info points into the bytes held beside it, and both stay in one heap object for
 * the font's life.
 */
#include "engine/render/text/font.h"

#include <stb/stb_truetype.h>

#include "engine/core/log.h"

namespace engine {

namespace {
// Big-endian, as font files store numbers. Going through uint8_t stops a byte such as 0x80 from
// sign-extending over the others; the caller makes sure four bytes are there.
uint32_t ReadU32(const std::string& b, size_t at) {
  return (uint32_t(uint8_t(b[at])) << 24) | (uint32_t(uint8_t(b[at + 1])) << 16) | (uint32_t(uint8_t(b[at + 2])) << 8) |
         uint32_t(uint8_t(b[at + 3]));
}

// stb_truetype trusts every offset it reads, so check the table directory lies inside the bytes
// (and each table with it) before handing them over.
bool TableDirectoryInBounds(const std::string& bytes, int offset) {
  size_t start = static_cast<size_t>(offset);
  if (start + 12 > bytes.size()) return false;
  // The table count is the upper half of this word: 0x000C0080 gives 12 tables, whose directory
  // takes 12 + 12 * 16 = 204 bytes.
  size_t tables = (ReadU32(bytes, start + 4) >> 16) & 0xFFFF;
  if (start + 12 + tables * 16 > bytes.size()) return false;
  for (size_t t = 0; t < tables; ++t) {
    size_t entry = start + 12 + t * 16;
    // Added in 64 bits, since offset plus length could wrap in 32 and pass the test. Table offsets
    // count from the beginning of the bytes, not from `start`.
    uint64_t tableEnd = uint64_t(ReadU32(bytes, entry + 8)) + ReadU32(bytes, entry + 12);
    if (tableEnd > bytes.size()) return false;
  }
  return true;
}
}  // namespace

struct Font::Impl {
  std::string bytes;  // stb_truetype reads the font in place, so the bytes live as long as the font
  stbtt_fontinfo info{};
};

Font::Font(std::unique_ptr<Impl> state, std::string fontName) : impl(std::move(state)), name(std::move(fontName)) {
  stbtt_GetFontVMetrics(&impl->info, &ascent, &descent, &lineGap);
  // Tells only that the font has kerning data of either kind; a given pair may still have none.
  bKerning = stbtt_GetKerningTableLength(&impl->info) > 0 || impl->info.gpos != 0;
}

Font::~Font() = default;

std::shared_ptr<Font> Font::FromBytes(std::string bytes, std::string name, int faceIndex) {
  auto state = std::make_unique<Impl>();
  state->bytes = std::move(bytes);
  // Taken after the move, because a short string's characters change address when it is moved.
  // From here only the pointer to Impl moves.
  const auto* data = reinterpret_cast<const unsigned char*>(state->bytes.data());
  int offset = -1;
  if (state->bytes.size() >= 12 && faceIndex >= 0) {
    bool bCollection = state->bytes.compare(0, 4, "ttcf") == 0;
    // A collection lists a four-byte offset per face after a 12-byte header, so face 2 needs at
    // least 24 bytes.
    bool bIndexInside = !bCollection || 12 + 4 * static_cast<size_t>(faceIndex) + 4 <= state->bytes.size();
    if (bIndexInside) offset = stbtt_GetFontOffsetForIndex(data, faceIndex);
  }
  if (offset < 0 || !TableDirectoryInBounds(state->bytes, offset) || !stbtt_InitFont(&state->info, data, offset)) {
    Log::Error("Font '", name, "': not a readable TrueType/OpenType font (face ", faceIndex, ")");
    return nullptr;
  }
  return std::shared_ptr<Font>(new Font(std::move(state), std::move(name)));
}

int Font::GlyphIndex(char32_t codepoint) const {
  return stbtt_FindGlyphIndex(&impl->info, static_cast<int>(codepoint));
}

int Font::GlyphCount() const { return impl->info.numGlyphs; }

float Font::ScaleForSize(float pixelSize) const { return stbtt_ScaleForMappingEmToPixels(&impl->info, pixelSize); }

int Font::Advance(int glyph) const {
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&impl->info, glyph, &advance, &bearing);
  return advance;
}

int Font::Kerning(int leftGlyph, int rightGlyph) const {
  return bKerning ? stbtt_GetGlyphKernAdvance(&impl->info, leftGlyph, rightGlyph) : 0;
}

GlyphBitmap Font::Rasterize(int glyph, float scale) const {
  GlyphBitmap bitmap;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(&impl->info, glyph, scale, scale, &x0, &y0, &x1, &y1);
  // A glyph without ink, such as a space, comes back with width 0, which GlyphCache tests for.
  if (x1 <= x0 || y1 <= y0) return bitmap;
  bitmap.width = x1 - x0;
  bitmap.height = y1 - y0;
  bitmap.left = x0;
  bitmap.top = y0;
  bitmap.coverage.assign(static_cast<size_t>(bitmap.width) * bitmap.height, 0);
  stbtt_MakeGlyphBitmap(&impl->info, bitmap.coverage.data(), bitmap.width, bitmap.height, bitmap.width, scale, scale,
                        glyph);
  return bitmap;
}

}  // namespace engine
