#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class FilterMode { Point, Bilinear };

// An RGBA8 pixel buffer on the CPU, origin bottom-left (row 0 is the bottom row). Changes are
// collected until Apply(), which publishes them: backends upload only the region applied.
class Image {
 public:
  Image();
  Image(int width, int height, Color32 fill = {0, 0, 0, 0});
  // A copy is a new image with its own Id; assigning new contents bumps the Version.
  Image(const Image& other);
  Image& operator=(const Image& other);
  Image(Image&& other) noexcept;
  Image& operator=(Image&& other) noexcept;

  static std::optional<Image> DecodePng(const std::string& bytes);
  // The "Quite OK Image" format: lossless like PNG, a little larger, and several times quicker
  // to decode, for the large pictures a scene decodes as it starts.
  static std::optional<Image> DecodeQoi(const std::string& bytes);
  // Whichever of the two the bytes begin like.
  static std::optional<Image> Decode(const std::string& bytes);
  bool SavePng(const std::string& path) const;
  std::string EncodePng() const;

  int Width() const { return width; }
  int Height() const { return height; }
  Color32 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color32 color);
  void Fill(Color32 color);
  // Copies a w x h block whose bottom-left corner is (srcX, srcY) in src to (dstX, dstY) here.
  void CopyBlock(const Image& src, int srcX, int srcY, int w, int h, int dstX, int dstY);
  // u, v in 0..1 over the whole image, v from the bottom.
  Color Sample(float u, float v) const;

  FilterMode filter = FilterMode::Point;

  // Publishes the changes since the previous Apply. A backend that holds Version() - 1 uploads
  // AppliedRegion(); one further behind (or new to this Id) uploads the whole image.
  void Apply();
  uint64_t Id() const { return id; }
  uint64_t Version() const { return version; }
  // The region published by the latest Apply (the whole image after creation or load).
  RectInt AppliedRegion() const { return applied; }
  const uint8_t* Pixels() const { return pixels.data(); }
  // Direct writes: the whole image counts as changed for the next Apply.
  uint8_t* MutablePixels();

 private:
  void MarkDirty(int x, int y, int w, int h);

  int width = 0, height = 0;
  std::vector<uint8_t> pixels;  // row-major, bottom row first, 4 bytes a pixel
  uint64_t id;
  uint64_t version = 1;
  RectInt applied;
  RectInt pending;
  bool bPending = false;
};

}  // namespace engine
