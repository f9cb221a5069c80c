/*
 * Turns draw commands into either rasteriser calls or batched SDL geometry. BeginTarget chooses
 * the route, which holds until EndTarget. On the SDL route Draw collects quads, and Flush sends
 * them when the texture or clip changes or when later work depends on them being drawn. The engine
 * counts y upwards and SDL downwards, so rectangles, vertices and pixel rows are flipped on the
 * way. appliedClip mirrors the renderer's clip, so code that sets that clip directly must reset it
 * too.
 */
#include "engine/backend/sdl/sdl_render_backend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/backend/gpu_texture_rules.h"
#include "engine/core/log.h"

namespace engine {

namespace {
SDL_Color ToSdl(Color color) {
  Color32 c = Color32::From(color);
  return {c.r, c.g, c.b, c.a};
}
}  // namespace

// If the renderer's info cannot be read, the screen takes the SDL route.
SdlRenderBackend::SdlRenderBackend(SDL_Renderer* sdlRenderer) : renderer(sdlRenderer) {
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info{};
  bScreenOnCpu = SDL_GetRendererInfo(renderer, &info) == 0 && info.name && std::strcmp(info.name, "software") == 0;
}

// Must run while the renderer still exists, since the textures belong to it.
SdlRenderBackend::~SdlRenderBackend() {
  for (auto& [id, cached] : textures)
    if (cached.texture) SDL_DestroyTexture(cached.texture);
  if (screenTexture) SDL_DestroyTexture(screenTexture);
}

// A null target means the screen. Quads still waiting are sent before the route changes. The
// screen size is stored only for the screen, so drawing into an image leaves the values used for
// flipping untouched.
void SdlRenderBackend::BeginTarget(Image* target, int width, int height) {
  Flush();
  bDrawingScreen = target == nullptr;
  bRasterizing = !bDrawingScreen || bScreenOnCpu;
  if (bDrawingScreen) {
    screenWidth = width;
    screenHeight = height;
  }
  if (bRasterizing) rasterizer.BeginTarget(target, width, height);
}

void SdlRenderBackend::Clear(Color color, const Rect* viewport) {
  if (bRasterizing) {
    rasterizer.Clear(color, viewport);
    return;
  }
  // Quads queued before the clear must reach SDL first, or they would appear on top of it.
  Flush();
  SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
  // The clip of the last batch would otherwise cut off part of the fill below.
  SDL_RenderSetClipRect(renderer, nullptr);
  appliedClip = {};
  if (!viewport) {
    SDL_RenderClear(renderer);
    return;
  }
  RectInt area = CoveredPixels(*viewport, screenWidth, screenHeight);
  if (area.width == 0) return;
  // A clear replaces what is there, alpha included, so it must not blend.
  SDL_Rect rect{area.x, screenHeight - area.y - area.height, area.width, area.height};
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(renderer, &rect);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

bool SdlRenderBackend::ClipFor(const DrawCommand& command, ClipState& clip) const {
  clip = {};
  if (!command.bClip) return true;
  RectInt area = CoveredPixels(command.clip, screenWidth, screenHeight);
  // SDL reads an empty clip rectangle as no clipping at all on some renderers.
  if (area.width == 0) return false;
  clip.bEnabled = true;
  // Flips from a bottom to a top origin: on a screen 1920 high, an area at y 100 and 200 high
  // starts at 1920 - 100 - 200 = 1620 for SDL.
  clip.rect = {area.x, screenHeight - area.y - area.height, area.width, area.height};
  return true;
}

void SdlRenderBackend::Draw(const DrawCommand& command) {
  if (bRasterizing) {
    rasterizer.Draw(command);
    return;
  }
  if (command.tint.a <= 0) return;
  ClipState clip;
  if (!ClipFor(command, clip)) return;

  // Stays null for a command without an image; SDL then fills the quad with the vertex colour
  // alone and ignores the texture coordinates.
  SDL_Texture* texture = nullptr;
  float u0 = 0, u1 = 0, vBottom = 0, vTop = 0;
  if (const Image* image = command.image) {
    if (image->Width() == 0 || image->Height() == 0) return;
    // May flush the waiting batch, so it has to run before this quad is added.
    texture = TextureFor(*image);
    if (!texture) return;
    // In a 64x64 image, a source at x 16, y 0, 16 wide and 32 high gives u from 0.25 to 0.5,
    // vBottom 1 and vTop 0.5.
    float w = static_cast<float>(image->Width()), h = static_cast<float>(image->Height());
    const Rect& r = command.source;
    // Textures hold the image top row first, so v runs downwards from the top.
    u0 = r.x / w;
    u1 = r.XMax() / w;
    vBottom = 1 - r.y / h;
    vTop = 1 - r.YMax() / h;
  }
  // Only neighbouring quads are merged, which keeps the drawing order and so the blending right.
  if (texture != batchTexture || !(clip == batchClip)) {
    Flush();
    batchTexture = texture;
    batchClip = clip;
  }

  SDL_Color color = ToSdl(command.tint);
  // Pairs with command.corners by index, so the corners must come as bottom left, bottom right,
  // top right, top left of the source.
  const SDL_FPoint uv[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
  int base = static_cast<int>(vertices.size());
  for (int i = 0; i < 4; ++i) {
    const Vec2& p = command.corners[i];
    vertices.push_back({{p.x, static_cast<float>(screenHeight) - p.y}, color, uv[i]});
  }
  // Two triangles share the diagonal from corner 0 to corner 2. The second quad of a batch has
  // base 4 and adds 4, 5, 6, 4, 6, 7.
  for (int offset : {0, 1, 2, 0, 2, 3}) indices.push_back(base + offset);
}

void SdlRenderBackend::EndTarget() {
  if (bRasterizing) {
    rasterizer.EndTarget();
    if (bDrawingScreen) PresentRasterizedScreen();
  }
  Flush();
  bRasterizing = bDrawingScreen = false;
}

// Copies the rasteriser's screen into one streaming texture, which is remade only when the size
// changes. If creation fails the pointer stays null, so the next frame tries again.
void SdlRenderBackend::PresentRasterizedScreen() {
  const Image& screen = rasterizer.Screen();
  int w = screen.Width(), h = screen.Height();
  if (w == 0 || h == 0) return;
  int textureWidth = 0, textureHeight = 0;
  if (screenTexture) SDL_QueryTexture(screenTexture, nullptr, nullptr, &textureWidth, &textureHeight);
  if (!screenTexture || textureWidth != w || textureHeight != h) {
    if (screenTexture) SDL_DestroyTexture(screenTexture);
    screenTexture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!screenTexture) {
      Log::Warning("SDL has no ", w, "x", h, " texture for the screen: ", SDL_GetError());
      return;
    }
  }
  void* locked = nullptr;
  int pitch = 0;
  // A locked texture need not hold its old pixels, so every row is written. The pitch may exceed
  // the row's own bytes, hence the copy row by row.
  if (SDL_LockTexture(screenTexture, nullptr, &locked, &pitch) != 0) {
    Log::Warning("SDL could not lock the screen texture: ", SDL_GetError());
    return;
  }
  size_t rowBytes = static_cast<size_t>(w) * 4;
  // Top row first for SDL.
  for (int row = 0; row < h; ++row)
    std::memcpy(static_cast<uint8_t*>(locked) + static_cast<size_t>(row) * pitch,
                screen.Pixels() + static_cast<size_t>(h - 1 - row) * rowBytes, rowBytes);
  SDL_UnlockTexture(screenTexture);
  // Without a clip, the copy below covers the whole output.
  SDL_RenderSetClipRect(renderer, nullptr);
  appliedClip = {};
  SDL_RenderCopy(renderer, screenTexture, nullptr, nullptr);
}

// Costs nothing on an empty batch, so callers need not check. A batch SDL refuses is logged and
// dropped, not retried. batchTexture keeps its value afterwards, but with no vertices waiting it
// is only compared.
void SdlRenderBackend::Flush() {
  if (vertices.empty()) return;
  if (!(batchClip == appliedClip)) {
    SDL_RenderSetClipRect(renderer, batchClip.bEnabled ? &batchClip.rect : nullptr);
    appliedClip = batchClip;
  }
  if (SDL_RenderGeometry(renderer, batchTexture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                         static_cast<int>(indices.size())) != 0)
    Log::Warning("SDL could not draw ", indices.size() / 6, " quads: ", SDL_GetError());
  vertices.clear();
  indices.clear();
}

// Finds or makes the texture for an image and brings it up to date. A new entry starts at size
// 0x0, so it counts as resized for the non-empty images Draw passes in. Null means SDL could not
// create the texture, and the quad is skipped.
SDL_Texture* SdlRenderBackend::TextureFor(const Image& image) {
  CachedTexture& cached = textures[image.Id()];
  cached.lastUsedFrame = frame;
  bool bResized = cached.width != image.Width() || cached.height != image.Height();
  // Waiting quads were meant to show the old pixels, so they are drawn before the texture is
  // replaced or overwritten.
  if (cached.texture && (bResized || cached.version != image.Version()) && cached.texture == batchTexture) Flush();
  if (cached.texture && bResized) {
    SDL_DestroyTexture(cached.texture);
    cached.texture = nullptr;
  }
  if (!cached.texture) {
    if (!bResized && cached.version == image.Version()) return nullptr;  // creating it failed before
    // Size and version are stored before the attempt, so a failure is remembered and retried only
    // once the image changes.
    cached.width = image.Width();
    cached.height = image.Height();
    cached.version = image.Version();
    cached.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, cached.width,
                                       cached.height);
    if (!cached.texture) {
      Log::Warning("SDL has no ", cached.width, "x", cached.height, " texture for an image: ", SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
    cached.filter = FilterMode::Point;
    SDL_SetTextureScaleMode(cached.texture, SDL_ScaleModeNearest);
    Upload(cached, image, {0, 0, image.Width(), image.Height()});
  } else if (cached.version != image.Version()) {
    // RegionToUpload needs the version the texture still holds, so cached.version may only move on
    // after this call.
    Upload(cached, image, RegionToUpload(image, cached.version));
    cached.version = image.Version();
  }
  if (cached.filter != image.filter) {
    cached.filter = image.filter;
    SDL_SetTextureScaleMode(cached.texture,
                            image.filter == FilterMode::Bilinear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  }
  return cached.texture;
}

// Packs the region tightly into staging, top row first. For rows 10 to 19 of an image 64 high, y1
// is 20: row 19 is staged first and the SDL rectangle starts at 64 - 20 = 44.
void SdlRenderBackend::Upload(CachedTexture& cached, const Image& image, RectInt region) {
  if (region.width == 0 || region.height == 0) return;
  int x0 = region.x, x1 = region.x + region.width, y0 = region.y, y1 = region.y + region.height;
  size_t rowBytes = static_cast<size_t>(x1 - x0) * 4;
  staging.resize(rowBytes * static_cast<size_t>(y1 - y0));
  // Top row first for SDL.
  for (int y = y1 - 1, row = 0; y >= y0; --y, ++row)
    std::memcpy(staging.data() + row * rowBytes,
                image.Pixels() + (static_cast<size_t>(y) * image.Width() + x0) * 4, rowBytes);
  SDL_Rect rect{x0, image.Height() - y1, x1 - x0, y1 - y0};
  if (SDL_UpdateTexture(cached.texture, &rect, staging.data(), static_cast<int>(rowBytes)) != 0)
    Log::Warning("SDL could not update a texture: ", SDL_GetError());
}

Image SdlRenderBackend::ReadScreen() {
  if (bScreenOnCpu) return rasterizer.Screen();
  // Brings the quads still waiting into the picture before it is read.
  Flush();
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  Image image(width, height);
  if (width == 0 || height == 0) return image;
  size_t rowBytes = static_cast<size_t>(width) * 4;
  // Upload shares this buffer; neither needs its contents after returning.
  staging.resize(rowBytes * height);
  SDL_RenderSetClipRect(renderer, nullptr);
  appliedClip = {};
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, staging.data(), static_cast<int>(rowBytes)) != 0) {
    Log::Warning("SDL could not read the screen back: ", SDL_GetError());
    // After a failed read the caller still gets an image of the output's size, without the
    // screen's pixels.
    return image;
  }
  uint8_t* pixels = image.MutablePixels();
  for (int row = 0; row < height; ++row)
    std::memcpy(pixels + static_cast<size_t>(height - 1 - row) * rowBytes, staging.data() + row * rowBytes, rowBytes);
  image.Apply();
  return image;
}

// Flushes first, so no waiting quad refers to a texture released here. An entry last used in frame
// 10 goes once the counter exceeds 10 plus the limit. Entries whose texture could not be created
// expire the same way, after which the image gets a fresh attempt.
void SdlRenderBackend::EndFrame() {
  Flush();
  ++frame;
  for (auto it = textures.begin(); it != textures.end();) {
    if (it->second.lastUsedFrame + kTextureFramesBeforeRelease < frame) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      // erase returns the next entry, so the iterator advances by hand only when nothing was
      // removed.
      it = textures.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
