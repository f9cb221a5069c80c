#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/image.h"

namespace {

using engine::Color32;
using engine::Image;

std::string Bytes(const std::vector<int>& values) {
  std::string bytes;
  for (int value : values) bytes.push_back(static_cast<char>(value));
  return bytes;
}

const std::vector<int> kHeader = {'q', 'o', 'i', 'f', 0, 0, 0, 4, 0, 0, 0, 2, 4, 0};
const std::vector<int> kEnd = {0, 0, 0, 0, 0, 0, 0, 1};

// A 4 x 2 picture that takes every kind of chunk, top row first as the format stores it.
std::string EveryChunk() {
  std::vector<int> bytes = kHeader;
  for (int value : {0xFE, 10, 20, 30,         // colour
                    0x76,                     // small difference: +1, -1, 0
                    0xAA, 0x5D,               // green-led difference: +10, red -3 and blue +5 from it
                    0xFF, 1, 2, 3, 128,       // colour with alpha
                    0x09,                     // the first colour again, by its hash
                    0xC2})                    // repeated three times
    bytes.push_back(value);
  bytes.insert(bytes.end(), kEnd.begin(), kEnd.end());
  return Bytes(bytes);
}

TEST(ImageQoiTest, DecodesEveryChunkKindWithTheTopRowLast) {
  const std::optional<Image> image = Image::Decode(EveryChunk());
  ASSERT_TRUE(image);
  ASSERT_EQ(image->Width(), 4);
  ASSERT_EQ(image->Height(), 2);
  const Color32 first{10, 20, 30, 255};
  const std::vector<Color32> top = {first, {11, 19, 30, 255}, {18, 29, 45, 255}, {1, 2, 3, 128}};
  for (int x = 0; x < 4; ++x) {
    EXPECT_EQ(image->GetPixel(x, 1), top[x]) << "top row, x " << x;
    EXPECT_EQ(image->GetPixel(x, 0), first) << "bottom row, x " << x;
  }
}

TEST(ImageQoiTest, RefusesDamagedData) {
  const std::string whole = EveryChunk();
  std::string badMagic = whole;
  badMagic[0] = 'x';
  std::string huge = whole;
  huge[4] = 0x7F;  // 2 billion pixels wide
  std::string zeroHigh = whole;
  zeroHigh[11] = 0;
  // Cut inside the alpha colour's chunk, then after the pixels but without enough of them.
  std::string cutInChunk = whole.substr(0, 14 + 9) + Bytes(kEnd);
  std::string tooFew = whole.substr(0, whole.size() - 8 - 1) + Bytes(kEnd);
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {{"empty", ""}, {"header only", Bytes(kHeader)}, {"not QOI", badMagic}, {"huge", huge},
               {"no rows", zeroHigh}, {"ends inside a chunk", cutInChunk}, {"too few pixels", tooFew}};
  for (const Case& c : cases) EXPECT_FALSE(Image::DecodeQoi(c.bytes)) << c.what;
}

}  // namespace
