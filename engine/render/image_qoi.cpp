#include "engine/render/image.h"

#include <cstring>

#include "engine/core/log.h"

namespace engine {

namespace {

constexpr char kQoiMagic[] = "qoif";
constexpr size_t kHeaderBytes = 14;
constexpr size_t kEndMarkBytes = 8;
// No picture the game ships comes near this; a header claiming more is damaged.
constexpr uint64_t kMostPixels = uint64_t{1} << 28;

struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 255;
};

int IndexOf(const Pixel& p) { return (p.r * 3 + p.g * 5 + p.b * 7 + p.a * 11) % 64; }

uint32_t BigEndian(const uint8_t* at) {
  return uint32_t{at[0]} << 24 | uint32_t{at[1]} << 16 | uint32_t{at[2]} << 8 | uint32_t{at[3]};
}

}  // namespace

std::optional<Image> Image::DecodeQoi(const std::string& bytes) {
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  if (bytes.size() < kHeaderBytes + kEndMarkBytes || std::memcmp(data, kQoiMagic, 4) != 0) {
    Log::Warning("Image: not QOI data");
    return std::nullopt;
  }
  const uint32_t width = BigEndian(data + 4), height = BigEndian(data + 8);
  if (width == 0 || height == 0 || uint64_t{width} * height > kMostPixels) {
    Log::Warning("Image: QOI picture of ", width, " x ", height, " pixels refused");
    return std::nullopt;
  }
  Image image(static_cast<int>(width), static_cast<int>(height));
  Pixel index[64];  // colours seen before, by hash; all clear at the start
  for (Pixel& seen : index) seen.a = 0;
  Pixel pixel;      // opaque black before the first
  size_t at = kHeaderBytes;
  const size_t end = bytes.size() - kEndMarkBytes;
  int run = 0;
  // Reads the next pixel into `pixel`; false when the data ends inside a chunk.
  auto next = [&] {
    if (run > 0) {
      --run;
      return true;
    }
    if (at >= end) return false;
    const uint8_t tag = data[at++];
    if (tag == 0xFE) {
      if (end - at < 3) return false;
      pixel.r = data[at], pixel.g = data[at + 1], pixel.b = data[at + 2];
      at += 3;
    } else if (tag == 0xFF) {
      if (end - at < 4) return false;
      pixel = {data[at], data[at + 1], data[at + 2], data[at + 3]};
      at += 4;
    } else if ((tag >> 6) == 0) {
      pixel = index[tag];
    } else if ((tag >> 6) == 1) {
      pixel.r = static_cast<uint8_t>(pixel.r + ((tag >> 4) & 3) - 2);
      pixel.g = static_cast<uint8_t>(pixel.g + ((tag >> 2) & 3) - 2);
      pixel.b = static_cast<uint8_t>(pixel.b + (tag & 3) - 2);
    } else if ((tag >> 6) == 2) {
      if (end - at < 1) return false;
      const int green = (tag & 63) - 32, rest = data[at++];
      pixel.r = static_cast<uint8_t>(pixel.r + green - 8 + (rest >> 4));
      pixel.g = static_cast<uint8_t>(pixel.g + green);
      pixel.b = static_cast<uint8_t>(pixel.b + green - 8 + (rest & 15));
    } else {
      run = tag & 63;  // this pixel and `run` more repeat the previous one
    }
    index[IndexOf(pixel)] = pixel;
    return true;
  };
  // The file's first row is the top one; ours is the bottom one.
  for (uint32_t row = 0; row < height; ++row) {
    uint8_t* out = image.pixels.data() + static_cast<size_t>(height - 1 - row) * width * 4;
    for (uint32_t x = 0; x < width; ++x, out += 4) {
      if (!next()) {
        Log::Warning("Image: QOI data ends before its last pixel");
        return std::nullopt;
      }
      out[0] = pixel.r, out[1] = pixel.g, out[2] = pixel.b, out[3] = pixel.a;
    }
  }
  return image;
}

std::optional<Image> Image::Decode(const std::string& bytes) {
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), kQoiMagic, 4) == 0) return DecodeQoi(bytes);
  return DecodePng(bytes);
}

}  // namespace engine
