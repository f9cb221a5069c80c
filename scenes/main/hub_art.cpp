/*
 * Paints the hub's wall, floor, cabinet, button face and plus mark pixel by pixel, and cuts the
 * award pictures and menu icons out of two atlases. In the painted images y = 0 is the bottom row,
 * so whatever belongs at the top sits at large y. Every painter fills a fresh image and hands it
 * to Finish as its last step. The two loaders go through LoadAtlas instead, and give an empty
 * result when the atlas is absent or too small. The painters cache nothing themselves; a caller
 * that wants to share a picture wraps the call in Cached.
 */
#include "scenes/main/hub_art.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "scenes/common/image_cache.h"

namespace pixeltale::art {

namespace {

using engine::Color;
using engine::Color32;

// Side in pixels of the square cells in both atlases. The loaders turn a cell index into a
// rectangle by multiplying with it.
constexpr int kArtCell = 128;
constexpr const char* kAwardAtlas = "awards/shelf.png";
constexpr const char* kIconAtlas = "menus/icons.png";

// x1 and y1 are exclusive. The rectangle is clipped to the image, so callers may pass edges that
// lie outside it, and an empty or reversed one paints nothing.
void FillRect(engine::Image& image, int x0, int y0, int x1, int y1, Color color) {
  Color32 c = Color32::From(color);
  for (int y = std::max(0, y0); y < std::min(image.Height(), y1); ++y)
    for (int x = std::max(0, x0); x < std::min(image.Width(), x1); ++x) image.SetPixel(x, y, c);
}

// Inside test of a rounded rectangle, for clean cabinet corners.
bool InRounded(int x, int y, int width, int height, float radius) {
  // The nearest point of the inner rectangle, inset by the radius; along the straight edges one of
  // dx and dy is therefore 0. With a radius of 10 in a 100 by 100 image, pixel (0, 0) gives 9.5² +
  // 9.5² = 180.5 > 100 and is outside, while (0, 50) gives 90.25 and is inside. Both sides must be
  // at least twice the radius, or std::clamp gets crossed bounds.
  float cx = std::clamp(static_cast<float>(x) + 0.5f, radius, width - radius);
  float cy = std::clamp(static_cast<float>(y) + 0.5f, radius, height - radius);
  float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
  return dx * dx + dy * dy <= radius * radius;
}

// Call it after the last SetPixel, so that Apply sees the finished picture.
std::shared_ptr<engine::Image> Finish(std::shared_ptr<engine::Image> image) {
  image->filter = engine::FilterMode::Bilinear;
  image->Apply();
  return image;
}

// The result may be null, so both loaders test it before they read a size.
std::shared_ptr<engine::Image> LoadAtlas(const engine::Resources& resources, const char* path) {
  return Cached(resources.FullPath(path), [&]() -> std::shared_ptr<engine::Image> {
    if (auto bytes = resources.ReadBytes(path))
      if (auto decoded = engine::Image::DecodePng(*bytes)) return std::make_shared<engine::Image>(std::move(*decoded));
    engine::Log::Warning("menus: ", path, " is missing or unreadable; its pictures stay empty");
    return nullptr;
  });
}

}  // namespace

std::shared_ptr<engine::Image> RoomWall(int width, int height) {
  auto image = std::make_shared<engine::Image>(width, height);
  const Color top = Color::FromHex(0xFFF4E6FF), bottom = Color::FromHex(0xFCE3D0FF);
  const Color stripe = Color::FromHex(0xF6D9C4FF);
  for (int y = 0; y < height; ++y) {
    Color base = engine::Lerp(bottom, top, static_cast<float>(y) / height);
    for (int x = 0; x < width; ++x) {
      // Stripes are 6 pixels wide and repeat every 24: columns 0 to 5 are tinted, 6 to 23 are
      // plain.
      bool bStripe = (x / 6) % 4 == 0;
      image->SetPixel(x, y, Color32::From(bStripe ? engine::Lerp(base, stripe, 0.55f) : base));
    }
  }
  return Finish(image);
}

std::shared_ptr<engine::Image> WoodFloor(int width, int height, int rowsBelow) {
  // Taken before the height grows, so extra rows don't make the planks thicker. A height of 300
  // with two rows below gives planks of 60 and an image of 420.
  const int plank = std::max(4, height / 5);
  height += rowsBelow * plank;
  auto image = std::make_shared<engine::Image>(width, height);
  const Color planks[] = {Color::FromHex(0xD9A77AFF), Color::FromHex(0xCF9C6EFF), Color::FromHex(0xDDAE83FF)};
  const Color seam = Color::FromHex(0xB37D52FF);
  for (int y = 0; y < height; ++y) {
    // Counted from the usual bottom row, over a cycle of six rows that keeps both the offset
    // and the colour pattern of the rows above.
    int row = ((y / plank - rowsBelow) % 6 + 6) % 6;
    // Odd rows are shifted by half of a 180-pixel board, so their joints fall at x = 90, 270 and
    // so on, between those of even rows. The six-row cycle is the shortest that fits both the
    // shift (2) and the colours (3). With two rows below, y = 0 is row -2, which the double modulo
    // turns into 4; a single % would leave it negative and index outside the colours.
    for (int x = 0; x < width; ++x) {
      int offset = (row % 2) * 90;
      bool bSeam = y % plank < 2 || (x + offset) % 180 < 2;
      image->SetPixel(x, y, Color32::From(bSeam ? seam : planks[(row + (x + offset) / 180) % 3]));
    }
  }
  // The skirting board along the wall.
  FillRect(*image, 0, height - 10, width, height, Color::FromHex(0xFFFFFFFF));
  FillRect(*image, 0, height - 14, width, height - 10, Color::FromHex(0xE8CDB5FF));
  return Finish(image);
}

std::shared_ptr<engine::Image> AwardCabinet(int width, int height, const std::vector<float>& shelfRows) {
  auto image = std::make_shared<engine::Image>(width, height);
  const Color frame = Color::FromHex(0xA8693FFF), frameLight = Color::FromHex(0xC4814FFF);
  const Color back = Color::FromHex(0xF3DCC3FF), backShade = Color::FromHex(0xE9CBAEFF);
  const Color shelf = Color::FromHex(0xB87646FF), shelfTop = Color::FromHex(0xD69560FF);
  const int border = width / 22;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Pixels beyond the rounded corners are skipped and stay as the new image has them.
      if (!InRounded(x, y, width, height, border * 1.2f)) continue;
      bool bInside = x >= border && x < width - border && y >= border && y < height - border;
      Color c = bInside ? engine::Lerp(backShade, back, static_cast<float>(y - border) / (height - 2 * border))
                        : (y >= height - border / 2 || x < border / 2 ? frameLight : frame);
      image->SetPixel(x, y, Color32::From(c));
    }
  const int inner = height - 2 * border;
  const int plank = std::max(6, border * 2 / 3);
  for (float row : shelfRows) {
    // Rows count from the top while y counts from the bottom. With height 1000, border 40 and row
    // 0.25, inner is 920 and y = 1000 - 40 - 230 = 730, the shelf's upper edge.
    int y = height - border - static_cast<int>(row * inner);
    FillRect(*image, border, y - plank, width - border, y, shelf);
    FillRect(*image, border, y - 3, width - border, y, shelfTop);
    // A soft shadow under each shelf on the back panel.
    for (int s = 1; s <= 10; ++s)
      for (int x = border; x < width - border; ++x) {
        int sy = y - plank - s;
        // sy is the same across the whole row, so leaving the x loop skips just the rows that
        // would darken the bottom frame.
        if (sy < border) break;
        // Reads back what is already painted, so the shadow keeps the panel's gradient. It fades
        // from about 23% next to the shelf to about 2% ten pixels lower.
        Color32 p = image->GetPixel(x, sy);
        Color under = engine::Lerp(Color{p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, 1}, shelf, 0.25f * (1 - s / 11.0f));
        image->SetPixel(x, sy, Color32::From(under));
      }
  }
  return Finish(image);
}

std::shared_ptr<engine::Image> ShadowedCircle(int side) {
  auto image = std::make_shared<engine::Image>(side, side);
  // For a side of 256 the radius is 102.4, the drop 7.68 and the blur 15.36. Below the centre that
  // adds up to 125.44 of the 128 available, so a larger drop or blur would cut the shadow off at
  // the image edge.
  const float c = side / 2.0f, radius = side / kShadowedCircleScale / 2, drop = side * 0.03f;
  const float soft = side * 0.06f;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      float dx = x + 0.5f - c, dy = y + 0.5f - c;
      float disc = std::clamp(radius - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
      float sy = dy + drop;
      float shadow = std::clamp((radius + soft - std::sqrt(dx * dx + sy * sy)) / (2 * soft), 0.0f, 1.0f) * 0.28f;
      // White over a dark navy shadow, in straight alpha.
      float a = disc + shadow * (1 - disc);
      // Also keeps the division below from meeting a zero alpha.
      if (a <= 0) continue;
      // The white share of the visible colour: disc 0.5 over shadow 0.28 gives a = 0.64 and white
      // = 0.78.
      float white = disc / a;
      Color tone = engine::Lerp(Color::FromHex(0x1B2140FF), Color::White(), white);
      image->SetPixel(x, y, Color32::From(tone.WithAlpha(a)));
    }
  return Finish(image);
}

std::shared_ptr<engine::Image> PlusMark(int side, float stroke, Color color) {
  auto image = std::make_shared<engine::Image>(side, side);
  const float c = side / 2.0f, half = stroke / 2, arm = side * 0.42f;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      float dx = std::abs(x + 0.5f - c), dy = std::abs(y + 0.5f - c);
      // Coverage of a rounded bar along each axis, anti-aliased over one pixel.
      auto bar = [&](float along, float across) {
        float outside = std::max(across - half, along - arm);
        return std::clamp(0.5f - outside, 0.0f, 1.0f);
      };
      // The larger coverage, not the sum, so the crossing in the middle is no denser than the
      // arms.
      float a = std::max(bar(dx, dy), bar(dy, dx));
      if (a > 0) image->SetPixel(x, y, Color32::From(color.WithAlpha(color.a * a)));
    }
  return Finish(image);
}

// Each atlas column is one award: the picture comes from the cell at y = 128, the glow from the
// one at y = 0. A last column narrower than a cell is dropped by the integer division. The list is
// empty if the atlas can't be used, so check its size before indexing.
std::vector<AwardArt> LoadAwardArt(const engine::Resources& resources, float pixelsPerUnit) {
  std::vector<AwardArt> art;
  auto atlas = LoadAtlas(resources, kAwardAtlas);
  if (!atlas || atlas->Height() < 2 * kArtCell) return art;
  // The same pictures in white, to be tinted into outlines of the awards still to come.
  auto silhouettes = Cached(resources.FullPath(kAwardAtlas) + " silhouettes", [&atlas] {
    // Works on a copy, because the atlas itself still serves the coloured pictures.
    auto white = std::make_shared<engine::Image>(*atlas);
    for (int y = 0; y < white->Height(); ++y)
      for (int x = 0; x < white->Width(); ++x) white->SetPixel(x, y, {255, 255, 255, atlas->GetPixel(x, y).a});
    white->Apply();
    return white;
  });
  const float cell = static_cast<float>(kArtCell);
  for (int i = 0; i < atlas->Width() / kArtCell; ++i)
    art.push_back({engine::Sprite::FromRect(atlas, {i * cell, cell, cell, cell}, pixelsPerUnit),
                   engine::Sprite::FromRect(atlas, {i * cell, 0, cell, cell}, pixelsPerUnit),
                   engine::Sprite::FromRect(silhouettes, {i * cell, cell, cell, cell}, pixelsPerUnit)});
  return art;
}

// The enum value is the column in the atlas, so MenuIcon must keep the order of the pictures.
// Story is 4: it starts at x = 512 and needs an atlas at least 640 wide; otherwise the sprite is
// empty.
engine::Sprite LoadMenuIcon(const engine::Resources& resources, MenuIcon icon) {
  auto atlas = LoadAtlas(resources, kIconAtlas);
  const int index = static_cast<int>(icon);
  if (!atlas || atlas->Width() < (index + 1) * kArtCell) return {};
  const float cell = static_cast<float>(kArtCell);
  return engine::Sprite::FromRect(atlas, {index * cell, 0, cell, cell}, 100);
}

}  // namespace pixeltale::art
