/*
 * Tests reading a stream or file up to a byte limit, where longer input is refused as a whole and
 * not cut short, and writing byte counts as text.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/limited_read.h"

namespace {

using Status = engine::LimitedRead::Status;

TEST(LimitedReadTest, ReadsUpToTheLimitAndRefusesMore) {
  struct Case {
    size_t length, limit;
    Status status;
  };
  // The limit itself is still allowed: 10 bytes pass a limit of 10 and 11 do not, in which case
  // the text comes back empty.
  for (Case c : {Case{0, 0, Status::Ok}, Case{10, 10, Status::Ok}, Case{11, 10, Status::TooLarge},
                 Case{200000, 200000, Status::Ok}, Case{200001, 200000, Status::TooLarge}}) {
    std::istringstream in(std::string(c.length, 'a'));
    engine::LimitedRead read = engine::ReadStreamUpTo(in, c.limit);
    EXPECT_EQ(read.status, c.status) << c.length << " bytes, limit " << c.limit;
    EXPECT_EQ(read.text.size(), c.status == Status::Ok ? c.length : 0) << c.length << " bytes, limit " << c.limit;
  }
  EXPECT_EQ(engine::ReadFileUpTo("/dev/zero", 1 << 20).status, Status::TooLarge) << "an endless file stops";
  EXPECT_EQ(engine::ReadFileUpTo("/nonexistent/file", 10).status, Status::CannotRead);
  EXPECT_EQ(engine::ByteCountText(4 * 1024 * 1024), "4 MiB");
  EXPECT_EQ(engine::ByteCountText(1536), "1536 bytes");
}

}  // namespace
