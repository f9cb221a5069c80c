/*
 * Turns colour markup into runs of text that carry one colour apiece. Tokenize cuts the markup
 * into pieces that cover its bytes in order, then pairs opening tags with closing ones;
 * ParseRichText walks those pieces with a stack of colours, and Append joins neighbours that look
 * alike. A tag left without a partner takes the same path as plain text. Stripping runs the same
 * parse and keeps just the text, so both agree on what counts as markup.
 */
#include "engine/render/text/rich_text.h"

#include <array>
#include <cctype>
#include <utility>

namespace engine {

namespace {
struct NamedColor {
  std::string_view name;
  uint32_t rgba;
};

constexpr std::array<NamedColor, 16> kNamedColors{{
    {"black", 0x000000FF}, {"blue", 0x0000FFFF}, {"brown", 0xA52A2AFF}, {"cyan", 0x00FFFFFF},
    {"gray", 0x808080FF}, {"green", 0x008000FF}, {"grey", 0x808080FF}, {"lime", 0x00FF00FF},
    {"magenta", 0xFF00FFFF}, {"navy", 0x000080FF}, {"orange", 0xFFA500FF}, {"purple", 0x800080FF},
    {"red", 0xFF0000FF}, {"white", 0xFFFFFFFF}, {"yellow", 0xFFFF00FF}, {"clear", 0x00000000},
}};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // The casts matter: std::tolower is undefined for negative values, which a plain char may hold
  // for non-ASCII bytes.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

enum class PieceKind { Text, Open, Close };

struct Piece {
  PieceKind kind = PieceKind::Text;
  size_t begin = 0, end = 0;  // bytes of the markup this piece covers
  Color color;
  bool bMatched = false;
};

// A colour tag starting at markup[at] == '<'; its length, or 0 when it is not one.
size_t ReadTag(std::string_view markup, size_t at, Piece& piece) {
  size_t close = markup.find('>', at);
  if (close == std::string_view::npos) return 0;
  std::string_view inner = markup.substr(at + 1, close - at - 1);
  if (EqualsIgnoreCase(inner, "/color")) {
    piece.kind = PieceKind::Close;
    return close - at + 1;
  }
  constexpr std::string_view kOpen = "color=";
  if (inner.size() <= kOpen.size() || !EqualsIgnoreCase(inner.substr(0, kOpen.size()), kOpen)) return 0;
  std::string_view value = inner.substr(kOpen.size());
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  auto color = ParseColorValue(value);
  if (!color) return 0;
  piece.kind = PieceKind::Open;
  piece.color = *color;
  return close - at + 1;
}

std::vector<Piece> Tokenize(std::string_view markup) {
  std::vector<Piece> pieces;
  size_t textStart = 0;
  for (size_t at = markup.find('<'); at != std::string_view::npos; at = markup.find('<', at + 1)) {
    Piece tag;
    size_t length = ReadTag(markup, at, tag);
    // Gives up this '<' alone, not the text up to the next '>', so a real tag that begins in
    // between is still found.
    if (length == 0) continue;
    if (at > textStart) pieces.push_back({PieceKind::Text, textStart, at});
    tag.begin = at;
    tag.end = at + length;
    pieces.push_back(tag);
    textStart = tag.end;
    // The loop searches on from at + 1, so stepping back one resumes exactly at the tag's end and
    // catches a tag that follows directly.
    at = tag.end - 1;
  }
  if (textStart < markup.size()) pieces.push_back({PieceKind::Text, textStart, markup.size()});

  // Pair tags like brackets; whatever stays unpaired is shown as written.
  std::vector<size_t> open;
  // With red opened, then blue, a single closing tag pairs with blue and leaves red unmatched. A
  // closing tag that finds the stack empty stays unmatched too.
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].kind == PieceKind::Open) open.push_back(i);
    if (pieces[i].kind == PieceKind::Close && !open.empty()) {
      pieces[open.back()].bMatched = pieces[i].bMatched = true;
      open.pop_back();
    }
  }
  return pieces;
}

void Append(std::vector<TextRun>& runs, std::string_view text, Color color, bool bColored) {
  if (text.empty()) return;
  // Comparing bColored as well keeps white text inside a tag apart from white text outside, where
  // the label's colour shows.
  if (!runs.empty() && runs.back().color == color && runs.back().bColored == bColored)
    runs.back().text.append(text);
  else
    runs.push_back({std::string(text), color, bColored});
}
}  // namespace

std::optional<Color> ParseColorValue(std::string_view value) {
  std::string_view digits = !value.empty() && value.front() == '#' ? value.substr(1) : value;
  // Six-letter names such as "yellow" enter here too, fail as hex and go on to the name search.
  // Six digits get full alpha: FF8000 becomes 0xFF8000FF.
  if (digits.size() == 6 || digits.size() == 8) {
    uint32_t rgba = 0;
    bool bHex = true;
    for (char c : digits) {
      int digit = HexDigit(c);
      bHex = bHex && digit >= 0;
      rgba = (rgba << 4) | static_cast<uint32_t>(digit & 0xF);
    }
    if (bHex) return Color::FromHex(digits.size() == 6 ? (rgba << 8) | 0xFF : rgba);
  }
  // The sizes differ when a '#' was cut off, so "#red" is not looked up as a name.
  if (digits.size() != value.size()) return std::nullopt;
  for (const auto& named : kNamedColors)
    if (EqualsIgnoreCase(named.name, value)) return Color::FromHex(named.rgba);
  return std::nullopt;
}

std::vector<TextRun> ParseRichText(std::string_view markup) {
  std::vector<TextRun> runs;
  // The white at the bottom is never popped, since a matched closing tag always follows its own
  // opening one; more than one entry therefore means the text is inside a tag.
  std::vector<Color> colors{Color::White()};
  for (const Piece& piece : Tokenize(markup)) {
    std::string_view text = markup.substr(piece.begin, piece.end - piece.begin);
    if (piece.kind == PieceKind::Text || !piece.bMatched)
      Append(runs, text, colors.back(), colors.size() > 1);
    else if (piece.kind == PieceKind::Open)
      colors.push_back(piece.color);
    else
      colors.pop_back();
  }
  return runs;
}

std::string StripRichText(std::string_view markup) {
  std::string plain;
  for (const TextRun& run : ParseRichText(markup)) plain += run.text;
  return plain;
}

}  // namespace engine
