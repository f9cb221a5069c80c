/*
 * Keeps RGBA pixels in memory and tracks which part of them has changed. SetPixel, Fill, CopyBlock
 * and MutablePixels grow one pending rectangle through MarkDirty; Apply publishes that rectangle
 * and raises the version by one. Assignment replaces the contents and publishes the whole image at
 * once. PNG reading and writing goes through stb and flips the rows, because the file starts with
 * the top row and the buffer with the bottom one.
 */
#include "engine/render/image.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>

#include "engine/core/file_io.h"
#include "engine/core/log.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
#include <stb_image.h>
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {
namespace {

// Ids start at 1, and the atomic counter keeps them distinct when images are made on several
// threads.
uint64_t NextImageId() {
  static std::atomic<uint64_t> counter{0};
  return ++counter;
}

// One axis of a block copy: the part of the run [from, from + length) that lies inside the
// source's [0, fromLimit) and lands inside the destination's [0, toLimit) at [to, ...).
// Worked in 64 bits, as corners and sizes may come from content near the int limits.
struct CopySpan {
  int from = 0, to = 0, length = 0;
};
CopySpan ClipCopySpan(int64_t from, int64_t to, int64_t length, int64_t fromLimit, int64_t toLimit) {
  // Skips whatever lies before either start. With from -3, to 2, length 10 and limits 8 and 16,
  // skip is 3 and end is 10, giving from 0, to 5, length 7.
  int64_t skip = std::max({int64_t{0}, -from, -to});
  int64_t end = std::min({length, fromLimit - from, toLimit - to});
  // Also catches a negative length, so callers need to test for zero alone.
  if (end <= skip) return {};
  return {static_cast<int>(from + skip), static_cast<int>(to + skip), static_cast<int>(end - skip)};
}

RectInt Union(RectInt a, RectInt b) {
  int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

// Write callback for stb, which passes the context pointer back untouched; here it is the output
// string.
void AppendBytes(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

}  // namespace

Image::Image() : id(NextImageId()) {}

Image::Image(int w, int h, Color32 fill) : id(NextImageId()) {
  if (w < 0 || h < 0) {
    Log::Warning("Image: negative size ", w, "x", h, ", made empty");
    w = h = 0;
  }
  width = w;
  height = h;
  pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  applied = {0, 0, w, h};
  Fill(fill);
  // Fill marked everything dirty, but version 1 already stands for the whole image, so nothing is
  // left to publish.
  bPending = false;
  pending = {};
}

// The copy takes the source's pixels as they are, unapplied changes included, and starts at
// version 1 with nothing pending.
Image::Image(const Image& other)
    : filter(other.filter), width(other.width), height(other.height), pixels(other.pixels),
      id(NextImageId()), applied{0, 0, other.width, other.height} {}

Image& Image::operator=(const Image& other) {
  if (this == &other) return *this;
  filter = other.filter;
  width = other.width;
  height = other.height;
  pixels = other.pixels;
  // Same object, new contents: backends must upload it whole.
  ++version;
  // A backend just one version behind uploads this region, so it has to cover the whole image.
  applied = {0, 0, width, height};
  bPending = false;
  return *this;
}

// The id and version move along with the pixels, so what a backend holds under that id stays
// valid. The emptied source gets a fresh id, as two live images must not share one.
Image::Image(Image&& other) noexcept
    : filter(other.filter), width(other.width), height(other.height), pixels(std::move(other.pixels)),
      id(other.id), version(other.version), applied(other.applied), pending(other.pending),
      bPending(other.bPending) {
  other.id = NextImageId();
  other.width = other.height = 0;
  other.pixels.clear();
  other.applied = other.pending = {};
  other.bPending = false;
}

// Unlike move construction, this object keeps its own id, so the new contents show up as a higher
// version.
Image& Image::operator=(Image&& other) noexcept {
  if (this == &other) return *this;
  filter = other.filter;
  width = other.width;
  height = other.height;
  pixels = std::move(other.pixels);
  ++version;
  applied = {0, 0, width, height};
  bPending = false;
  other.width = other.height = 0;
  other.pixels.clear();
  other.applied = other.pending = {};
  other.bPending = false;
  return *this;
}

std::optional<Image> Image::DecodePng(const std::string& bytes) {
  // stb takes the length as an int, so larger input is refused before the cast.
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) {
    Log::Warning("Image: no PNG data to decode");
    return std::nullopt;
  }
  int w = 0, h = 0, channels = 0;
  // The final 4 asks for RGBA output whatever channels the file has, which the row size below
  // relies on.
  stbi_uc* decoded = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                           static_cast<int>(bytes.size()), &w, &h, &channels, 4);
  if (!decoded) {
    Log::Warning("Image: PNG not decoded: ", stbi_failure_reason());
    return std::nullopt;
  }
  // The rows are written without MarkDirty: a new image already counts as applied whole.
  Image image(w, h);
  size_t rowBytes = static_cast<size_t>(w) * 4;
  // The file's first row is the top one; ours is the bottom one.
  for (int row = 0; row < h; ++row)
    std::memcpy(image.pixels.data() + static_cast<size_t>(h - 1 - row) * rowBytes,
                decoded + static_cast<size_t>(row) * rowBytes, rowBytes);
  stbi_image_free(decoded);
  return image;
}

std::string Image::EncodePng() const {
  // Screenshots and tool output only: no per-row filter search and a short match search, three
  // to four times faster, and flat interface colours compress as well either way.
  static const bool bFastWriting = [] {
    // These are stb's global settings, set once on the first call, and they hold for other PNG
    // writing through stb as well.
    stbi_write_force_png_filter = 0;
    stbi_write_png_compression_level = 2;
    return true;
  }();
  (void)bFastWriting;
  std::string out;
  if (width == 0 || height == 0) return out;
  int rowBytes = width * 4;
  const uint8_t* lastRow = pixels.data() + static_cast<size_t>(height - 1) * static_cast<size_t>(rowBytes);
  // A negative stride walks from our top row down, which is the file's order.
  if (!stbi_write_png_to_func(AppendBytes, &out, width, height, 4, lastRow, -rowBytes)) out.clear();
  return out;
}

bool Image::SavePng(const std::string& path) const {
  std::string encoded = EncodePng();
  // Empty covers both an image without pixels and a failed encode.
  if (encoded.empty()) {
    Log::Warning("Image: nothing to save to ", path);
    return false;
  }
  if (!WriteFileAtomically(path, encoded)) {
    Log::Warning("Image: could not write ", path);
    return false;
  }
  return true;
}

Color32 Image::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {};
  const uint8_t* p = pixels.data() + (static_cast<size_t>(y) * width + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

void Image::SetPixel(int x, int y, Color32 color) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  uint8_t* p = pixels.data() + (static_cast<size_t>(y) * width + x) * 4;
  p[0] = color.r;
  p[1] = color.g;
  p[2] = color.b;
  p[3] = color.a;
  MarkDirty(x, y, 1, 1);
}

void Image::Fill(Color32 color) {
  // With four equal bytes, as in transparent black or opaque white, one memset does for the whole
  // buffer.
  if (color.r == color.g && color.g == color.b && color.b == color.a)
    std::memset(pixels.data(), color.r, pixels.size());
  else
    for (size_t i = 0; i < pixels.size(); i += 4) {
      pixels[i] = color.r;
      pixels[i + 1] = color.g;
      pixels[i + 2] = color.b;
      pixels[i + 3] = color.a;
    }
  MarkDirty(0, 0, width, height);
}

void Image::CopyBlock(const Image& src, int srcX, int srcY, int w, int h, int dstX, int dstY) {
  // Columns and rows are clipped independently; if either has nothing left, no pixel is touched or
  // marked.
  CopySpan cols = ClipCopySpan(srcX, dstX, w, src.width, width);
  CopySpan rows = ClipCopySpan(srcY, dstY, h, src.height, height);
  if (cols.length == 0 || rows.length == 0) return;
  size_t rowBytes = static_cast<size_t>(cols.length) * 4;
  auto copyRow = [&](int row) {
    // memmove, because within one image the source and destination of a row may overlap sideways.
    std::memmove(pixels.data() + (static_cast<size_t>(rows.to + row) * width + cols.to) * 4,
                 src.pixels.data() + (static_cast<size_t>(rows.from + row) * src.width + cols.from) * 4, rowBytes);
  };
  // Within one image an upward copy must start at the top so rows are read before overwritten.
  if (&src == this && rows.to > rows.from)
    for (int row = rows.length - 1; row >= 0; --row) copyRow(row);
  else
    for (int row = 0; row < rows.length; ++row) copyRow(row);
  MarkDirty(cols.to, rows.to, cols.length, rows.length);
}

Color Image::Sample(float u, float v) const {
  if (width == 0 || height == 0) return Color::Clear();
  if (filter == FilterMode::Point) {
    // u = 1 would give x = width, one past the end, so the clamp brings it back to the last
    // column.
    int x = std::clamp(static_cast<int>(std::floor(u * width)), 0, width - 1);
    int y = std::clamp(static_cast<int>(std::floor(v * height)), 0, height - 1);
    return GetPixel(x, y).ToColor();
  }
  // Texel centres sit at half-pixel offsets; beyond the edge the border texel repeats.
  float fx = u * width - 0.5f, fy = v * height - 0.5f;
  // In an image 4 wide, u = 0.5 gives fx = 1.5: columns 1 and 2 mixed half and half.
  float x0f = std::floor(fx), y0f = std::floor(fy);
  float tx = fx - x0f, ty = fy - y0f;
  // At u = 0, x0f is -1 and both columns clamp to 0, which yields the plain border texel.
  int x0 = std::clamp(static_cast<int>(x0f), 0, width - 1), x1 = std::clamp(static_cast<int>(x0f) + 1, 0, width - 1);
  int y0 = std::clamp(static_cast<int>(y0f), 0, height - 1), y1 = std::clamp(static_cast<int>(y0f) + 1, 0, height - 1);
  Color bottom = Lerp(GetPixel(x0, y0).ToColor(), GetPixel(x1, y0).ToColor(), tx);
  Color top = Lerp(GetPixel(x0, y1).ToColor(), GetPixel(x1, y1).ToColor(), tx);
  return Lerp(bottom, top, ty);
}

void Image::Apply() {
  // Without changes the version stays put, so backends have no reason to upload.
  if (!bPending) return;
  applied = pending;
  ++version;
  bPending = false;
  pending = {};
}

uint8_t* Image::MutablePixels() {
  // Marked before the caller writes, so Apply must come after the writes; writing again after an
  // Apply needs a new call to be published.
  MarkDirty(0, 0, width, height);
  return pixels.data();
}

void Image::MarkDirty(int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return;
  RectInt region{x, y, w, h};
  // One box covers all changes, including untouched pixels between them: single pixels at (0, 0)
  // and (9, 9) make a 10 x 10 region.
  pending = bPending ? Union(pending, region) : region;
  bPending = true;
}

}  // namespace engine
