/*
 * Solves the puzzles of each named input and prints one summary line per puzzle to standard
 * output, with its grid underneath on request. The arguments become Options, each input is read
 * under a size limit and split into entries, and main plans every well-formed entry with the
 * chosen line routine before the report functions format the outcome. Messages go to standard
 * error, so the output stays parseable. The exit status is 2 for unusable arguments, 1 when an
 * input or an entry failed, and otherwise 0, even for a puzzle left unsolved.
 */
#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/limited_read.h"
#include "game/puzzle/solver/fast_line_routine.h"
#include "game/puzzle/solver/non_format.h"
#include "game/puzzle/solver/plan_solve_steps.h"
#include "game/puzzle/solver/reference_line_routine.h"
#include "tools/solve/solve_report.h"

namespace {

using namespace pixeltale;

constexpr const char* Usage =
    "usage: pixeltale-solve [--grid] [--routine reference|fast] FILE... (FILE '-' reads stdin)\n";

struct Options {
  bool bGrid = false;
  LineRoutine routine = FastLineRoutine;
  std::vector<std::string> inputs;
};

// Gives nullopt for an unknown option, an unknown routine name or an empty input list. A trailing
// --routine without a value fails the i + 1 test, then the dash test, and so is rejected as well.
std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--grid") {
      options.bGrid = true;
    } else if (arg == "--routine" && i + 1 < argc) {
      const std::string name = argv[++i];
      if (name != "reference" && name != "fast") return std::nullopt;
      options.routine = name == "reference" ? ReferenceLineRoutine : FastLineRoutine;
    } else if (arg == "-" || arg.rfind("-", 0) != 0) {
      options.inputs.push_back(arg);
    } else {
      return std::nullopt;
    }
  }
  if (options.inputs.empty()) return std::nullopt;
  return options;
}

// A .non file holds a few KiB per puzzle; even many of the largest puzzles fit many times over.
constexpr size_t kMaxInputBytes = 64 * 1024 * 1024;

engine::LimitedRead ReadInput(const std::string& input) {
  if (input == "-") return engine::ReadStreamUpTo(std::cin, kMaxInputBytes);
  return engine::ReadFileUpTo(input, kMaxInputBytes);
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    std::cerr << Usage;
    return 2;
  }

  int status = 0;
  int number = 0;
  for (const std::string& input : options->inputs) {
    const std::string shownPath = input == "-" ? "stdin" : input;
    const std::string fileName = std::filesystem::path(shownPath).filename().string();
    const engine::LimitedRead read = ReadInput(input);
    if (!read.Ok()) {
      std::cerr << "pixeltale-solve: " << shownPath << ": "
                << (read.status == engine::LimitedRead::Status::TooLarge
                        ? "larger than " + engine::ByteCountText(kMaxInputBytes) + ", the limit for an input"
                        : std::string("cannot read the file"))
                << "\n";
      status = 1;
      continue;
    }
    const std::vector<NonEntry> entries = ReadNonText(read.text);
    // An input without puzzles is reported but leaves the exit status as it was.
    if (entries.empty()) std::cerr << "pixeltale-solve: " << shownPath << ": no puzzle found\n";
    for (const NonEntry& entry : entries) {
      // Counted before the error check, so a malformed entry uses up a number: with the second of
      // three broken, the summaries are numbered 1 and 3.
      ++number;
      if (!entry.error.empty()) {
        std::cerr << "pixeltale-solve: " << shownPath << ":" << entry.errorLine << ": puzzle " << number << ": "
                  << entry.error << "\n";
        status = 1;
        continue;
      }
      const NonPuzzle& puzzle = entry.puzzle;
      SolveOutcome outcome{number, puzzle.title.empty() ? fileName : puzzle.title,
                           KnowledgeGrid(puzzle.width, puzzle.height, Undecided)};
      // The steady clock is immune to system clock changes, and the interval covers planning
      // alone, not reading or printing.
      const auto started = std::chrono::steady_clock::now();
      outcome.stepCount = PlanSolveSteps(puzzle.clues, outcome.knowledge, options->routine).size();
      outcome.planMilliseconds =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
      std::cout << SummaryLine(puzzle, outcome) << "\n";
      if (options->bGrid) std::cout << GridText(outcome.knowledge);
    }
  }
  return status;
}
