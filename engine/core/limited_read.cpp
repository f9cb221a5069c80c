/*
 * Collects a stream or file into one string in chunks of up to 64 KiB, giving up as soon as the
 * text passes the limit, and turns byte counts into short text.
 */
#include "engine/core/limited_read.h"

#include <algorithm>
#include <fstream>
#include <istream>

namespace engine {

LimitedRead ReadStreamUpTo(std::istream& in, size_t limit) {
  LimitedRead result;
  if (!in) return result;
  constexpr size_t kChunk = 64 * 1024;
  char buffer[kChunk];
  while (in) {
    // One byte beyond the limit is enough to tell an input that is too large.
    size_t want = std::min(kChunk, limit + 1 - result.text.size());
    // A short last read sets eof and fail, which ends the loop. gcount() still tells how many
    // bytes came, so an empty input ends as Ok with empty text.
    in.read(buffer, static_cast<std::streamsize>(want));
    result.text.append(buffer, static_cast<size_t>(in.gcount()));
    if (result.text.size() > limit) {
      result.text.clear();
      result.status = LimitedRead::Status::TooLarge;
      return result;
    }
  }
  if (in.bad()) {
    result.text.clear();
    return result;
  }
  result.status = LimitedRead::Status::Ok;
  return result;
}

LimitedRead ReadFileUpTo(const std::string& path, size_t limit) {
  std::ifstream in(path, std::ios::binary);
  return ReadStreamUpTo(in, limit);
}

// A unit is used for exact multiples only: 2048 gives "2 KiB", while 1536 stays "1536 bytes".
std::string ByteCountText(size_t bytes) {
  constexpr size_t kKiB = 1024, kMiB = 1024 * 1024;
  if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
  if (bytes >= kKiB && bytes % kKiB == 0) return std::to_string(bytes / kKiB) + " KiB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace engine
