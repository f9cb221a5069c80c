#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

namespace engine {

// A whole input read with a ceiling, so that a device file or a huge input cannot exhaust
// memory: reading stops one byte past the limit.
struct LimitedRead {
  enum class Status { Ok, CannotRead, TooLarge };
  Status status = Status::CannotRead;
  std::string text;  // the whole input when Ok

  bool Ok() const { return status == Status::Ok; }
};

LimitedRead ReadStreamUpTo(std::istream& in, size_t limit);
LimitedRead ReadFileUpTo(const std::string& path, size_t limit);

// "4 MiB", "512 KiB", "100 bytes": a limit as a person reads it.
std::string ByteCountText(size_t bytes);

}  // namespace engine
