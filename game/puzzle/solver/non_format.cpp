/*
 * Turns the text of a puzzle pack into one entry per puzzle, each holding either the board data or
 * an error with its line. The text is first cut into trimmed, numbered lines grouped by separator,
 * and a reader then walks each group with one shared cursor, so a key that owns several lines
 * consumes them before the next key is looked for. Both sizes must come before rows, columns or
 * goal, since they decide how many lines or cells to take. Problems in the text travel as
 * SyntaxError up to ReadNonText, which records them per puzzle. Rows are stored from the bottom up
 * although the text lists them from the top.
 */
#include "game/puzzle/solver/non_format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <numeric>
#include <stdexcept>

namespace pixeltale {

namespace {

// Guards the board allocation against absurd sizes; far beyond any real puzzle.
constexpr int MaxSide = 1000;

// The view points into the caller's text, which must outlive the reading; whatever ends up in the
// result is copied out of it.
struct TextLine {
  int number = 0;
  std::string_view text;  // without surrounding white space
};

struct SyntaxError : std::runtime_error {
  SyntaxError(int lineNumber, const std::string& message) : std::runtime_error(message), line(lineNumber) {}
  int line;
};

std::string_view Trim(std::string_view text) {
  // The cast matters: isspace is undefined for negative values, which bytes above 127 have where
  // char is signed.
  const auto bSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && bSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && bSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

std::string_view Unquote(std::string_view text) {
  // The size test keeps a lone quote from counting as both the opening and the closing one.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
  return text;
}

struct KeyedLine {
  std::string key;        // lower case
  std::string_view rest;  // what follows the key, trimmed
};

KeyedLine SplitKey(std::string_view text) {
  // Without a blank, find_first_of gives npos, which min turns into the text's length: the whole
  // line is the key and the rest is empty.
  const std::size_t split = std::min(text.find_first_of(" \t"), text.size());
  return {Lower(text.substr(0, split)), Trim(text.substr(split))};
}

// Line numbers run on through the whole text, separators included, so an error in a later puzzle
// still points at the right line. Trimming also removes the carriage return of Windows line ends.
std::vector<std::vector<TextLine>> SplitPuzzles(std::string_view text) {
  std::vector<std::vector<TextLine>> parts(1);
  int number = 0;
  while (!text.empty()) {
    const std::size_t newline = text.find('\n');
    const std::string_view raw = text.substr(0, newline);
    text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
    const TextLine line{++number, Trim(raw)};
    if (line.text == "====") {
      parts.emplace_back();
    } else {
      parts.back().push_back(line);
    }
  }
  return parts;
}

// Commas and white space separate alike and runs of them yield no empty tokens, so "3, 1,,2" gives
// 3, 1 and 2.
std::vector<std::string_view> Tokens(std::string_view text) {
  std::vector<std::string_view> tokens;
  std::size_t at = 0;
  while (at < text.size()) {
    const auto bSeparator = [](char c) { return c == ',' || std::isspace(static_cast<unsigned char>(c)); };
    while (at < text.size() && bSeparator(text[at])) ++at;
    std::size_t end = at;
    while (end < text.size() && !bSeparator(text[end])) ++end;
    if (end > at) tokens.push_back(text.substr(at, end - at));
    at = end;
  }
  return tokens;
}

std::optional<int> ParseInt(std::string_view token) {
  int value = 0;
  const auto [rest, errc] = std::from_chars(token.data(), token.data() + token.size(), value);
  // from_chars stops at the first character it can't use, so the end must be checked too: "5x" is
  // refused, as are an empty token and a number too large for int.
  if (errc != std::errc{} || rest != token.data() + token.size()) return std::nullopt;
  return value;
}

Clue ParseClue(const TextLine& line, int lineLength) {
  Clue clue;
  for (std::string_view token : Tokens(line.text)) {
    const std::optional<int> value = ParseInt(token);
    if (!value || *value < 0) throw SyntaxError(line.number, "bad clue number '" + std::string(token) + "'");
    clue.push_back(*value);
  }
  // A blank line and a lone 0 both mean a line without blocks and share one form, a 0 followed by
  // the closing 0.
  if (clue.empty() || clue == Clue{0}) return {0, 0};
  if (std::find(clue.begin(), clue.end(), 0) != clue.end()) {
    throw SyntaxError(line.number, "a clue may be 0 only when it stands alone");
  }
  // Neighbouring blocks need at least one empty cell between them, so 3 1 2 needs 6 + 2 = 8 cells.
  // Summing as long long keeps huge clue numbers from overflowing before the comparison.
  const long long needed = std::accumulate(clue.begin(), clue.end(), 0LL) + static_cast<long long>(clue.size()) - 1;
  if (needed > lineLength) {
    throw SyntaxError(line.number, "clue needs " + std::to_string(needed) + " cells but the line has " +
                                       std::to_string(lineLength));
  }
  // The closing 0 marks the end of the blocks for code that walks the clue, which is why a 0 among
  // other numbers was refused above.
  clue.push_back(0);
  return clue;
}

class PuzzleReader {
 public:
  // Keeps only a reference, so the lines must outlive the reader.
  explicit PuzzleReader(const std::vector<TextLine>& puzzleLines) : lines(puzzleLines) {}

  static bool IsPuzzleKey(std::string_view key) {
    return key == "width" || key == "height" || key == "rows" || key == "columns" || key == "goal";
  }

  NonPuzzle Read() {
    while (next < lines.size()) {
      // The cursor moves past the key line before the key is handled, because ReadClues and
      // ReadGoal go on from next.
      const TextLine& line = lines[next++];
      const auto [key, rest] = SplitKey(line.text);
      if (key == "width") puzzle.width = ParseSide(line, rest, puzzle.width);
      if (key == "height") puzzle.height = ParseSide(line, rest, puzzle.height);
      if (key == "title") puzzle.title = std::string(Unquote(rest));
      if (key == "rows") ReadRows(line);
      if (key == "columns") ReadColumns(line);
      if (key == "goal") ReadGoal(line, rest);
    }
    // A missing part has no line of its own, so the error names the last line of this puzzle.
    const int lastLine = lines.empty() ? 0 : lines.back().number;
    if (puzzle.width == 0) throw SyntaxError(lastLine, "puzzle has no width");
    if (puzzle.height == 0) throw SyntaxError(lastLine, "puzzle has no height");
    if (!bHasRows) throw SyntaxError(lastLine, "puzzle has no rows");
    if (!bHasColumns) throw SyntaxError(lastLine, "puzzle has no columns");
    return puzzle;
  }

 private:
  // A size given twice could disagree with clues already read for the first one.
  static int ParseSide(const TextLine& line, std::string_view text, int current) {
    if (current != 0) throw SyntaxError(line.number, "size given twice");
    const std::optional<int> value = ParseInt(text);
    if (!value || *value < 1 || *value > MaxSide) {
      throw SyntaxError(line.number, "size must be a whole number from 1 to " + std::to_string(MaxSide));
    }
    return *value;
  }

  void RequireSize(const TextLine& line, std::string_view what) const {
    // 0 stands for a size not given yet, which can't clash with a real one because ParseSide
    // accepts nothing below 1.
    if (puzzle.width == 0 || puzzle.height == 0) {
      throw SyntaxError(line.number, std::string(what) + " given before width and height");
    }
  }

  // Takes exactly count lines, blank ones included, as a blank line is a clue without blocks. When
  // a clue line is missing, the next key line is therefore read as a clue and fails as a bad
  // number.
  std::vector<Clue> ReadClues(const TextLine& keyLine, int count, int lineLength) {
    std::vector<Clue> clues;
    for (int i = 0; i < count; ++i) {
      if (next >= lines.size()) {
        throw SyntaxError(keyLine.number, "expected " + std::to_string(count) + " clue lines, found " +
                                              std::to_string(i));
      }
      clues.push_back(ParseClue(lines[next++], lineLength));
    }
    return clues;
  }

  void ReadRows(const TextLine& line) {
    RequireSize(line, "rows");
    std::vector<Clue> topFirst = ReadClues(line, puzzle.height, puzzle.width);
    // With a height of 3, the first clue read belongs to the top row and lands in rows[2].
    puzzle.clues.rows.assign(topFirst.rbegin(), topFirst.rend());
    bHasRows = true;
  }

  void ReadColumns(const TextLine& line) {
    RequireSize(line, "columns");
    puzzle.clues.cols = ReadClues(line, puzzle.width, puzzle.height);
    bHasColumns = true;
  }

  // The picture row-major from the top row, as 0/1 or #/. characters, on the goal line itself or on
  // the lines after it until every cell is given.
  void ReadGoal(const TextLine& line, std::string_view rest) {
    RequireSize(line, "goal");
    // MaxSide limits the product to 1,000,000, well within int.
    const int cellCount = puzzle.width * puzzle.height;
    std::vector<bool> bCells;
    AppendGoalCells(line, rest, cellCount, bCells);
    // A picture begun on the goal line must be complete there; following lines are read only when
    // nothing follows the key. Reading stops once the count is reached, leaving later lines to
    // Read.
    if (rest.empty()) {
      while (static_cast<int>(bCells.size()) < cellCount && next < lines.size()) {
        AppendGoalCells(lines[next], lines[next].text, cellCount, bCells);
        ++next;
      }
    }
    if (static_cast<int>(bCells.size()) != cellCount) {
      throw SyntaxError(line.number, "goal has " + std::to_string(bCells.size()) + " cells, expected " +
                                         std::to_string(cellCount));
    }
    CellGrid<bool> goal(puzzle.width, puzzle.height);
    for (int i = 0; i < cellCount; ++i) {
      // On a board 5 wide and 4 high, cell 7 is the third of the second row from the top: x = 7 %
      // 5 = 2, y = 4 - 1 - 1 = 2.
      goal.Set(i % puzzle.width, puzzle.height - 1 - i / puzzle.width, bCells[i]);
    }
    puzzle.goal = goal;
  }

  static void AppendGoalCells(const TextLine& line, std::string_view text, int cellCount,
                              std::vector<bool>& bCells) {
    for (char c : text) {
      if (c == '"' || std::isspace(static_cast<unsigned char>(c))) continue;
      if (c != '0' && c != '1' && c != '#' && c != '.') {
        throw SyntaxError(line.number, std::string("unexpected character '") + c + "' in goal");
      }
      // Checked before adding, so bCells never outgrows the board however long the text is, while
      // trailing quotes and blanks are still accepted.
      if (static_cast<int>(bCells.size()) == cellCount) {
        throw SyntaxError(line.number, "goal has more than " + std::to_string(cellCount) + " cells");
      }
      bCells.push_back(c == '1' || c == '#');
    }
  }

  const std::vector<TextLine>& lines;
  std::size_t next = 0;
  NonPuzzle puzzle;
  bool bHasRows = false;
  bool bHasColumns = false;
};

// Tells a puzzle from a part holding only remarks or a title, which would otherwise be reported as
// lacking a width.
bool HasPuzzleKey(const std::vector<TextLine>& lines) {
  return std::any_of(lines.begin(), lines.end(), [](const TextLine& line) {
    return PuzzleReader::IsPuzzleKey(SplitKey(line.text).key);
  });
}

}  // namespace

// A faulty puzzle doesn't stop the pack. Read throws before its result is assigned, so a failed
// entry keeps a default puzzle beside its error, and the loop goes on to the next part. Exceptions
// other than SyntaxError pass through to the caller.
std::vector<NonEntry> ReadNonText(std::string_view text) {
  std::vector<NonEntry> entries;
  for (const std::vector<TextLine>& lines : SplitPuzzles(text)) {
    if (!HasPuzzleKey(lines)) continue;
    NonEntry entry;
    try {
      entry.puzzle = PuzzleReader(lines).Read();
    } catch (const SyntaxError& error) {
      entry.error = error.what();
      entry.errorLine = error.line;
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace pixeltale
