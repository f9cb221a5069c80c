#pragma once

#include <string>

namespace pixeltale {

// The answer of one cloud operation. `version` names the cloud copy as it now stands (empty
// when there is none), so that a later write can insist on replacing exactly that copy.
struct CloudResult {
  enum class Status { Ok, NotFound, Denied, Conflict, Failed };
  Status status = Status::Failed;
  std::string text;
  std::string version;
  std::string message;

  bool Ok() const { return status == Status::Ok; }
};

// Where the cloud copy of the user data lives. Every call blocks and runs on a worker thread,
// never on the frame loop, so a provider keeps no state that the game reads.
class CloudProvider {
 public:
  virtual ~CloudProvider() = default;

  // Checks that the place can be reached with the stored settings; `text` is the player's id.
  virtual CloudResult SignIn() = 0;
  virtual CloudResult Read(const std::string& name) = 0;
  // Writes only while the cloud copy is still `expectedVersion` (empty: no copy yet); another
  // copy answers Conflict and is left as it is.
  virtual CloudResult Write(const std::string& name, const std::string& text, const std::string& expectedVersion) = 0;
};

// The largest cloud text read: a user-data record is far smaller.
inline constexpr size_t kCloudTextLimit = 4 * 1024 * 1024;

}  // namespace pixeltale
