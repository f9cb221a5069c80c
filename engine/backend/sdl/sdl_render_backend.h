#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/render_backend.h"
#include "engine/render/software_rasterizer.h"

namespace engine {

// Draws through SDL's renderer. Each image becomes a texture, kept by the image's id and brought
// up to date by uploading only the region its latest Apply published. Consecutive quads with the
// same texture and clip go to SDL as one batch. Render-to-image targets are drawn on the CPU by
// the software rasteriser, so what a render texture holds is the same on every backend.
// When SDL has only its software renderer, the screen is drawn by the rasteriser too and handed
// to SDL as one texture: SDL's software triangles sample every texture as nearest and are several
// times slower.
class SdlRenderBackend : public RenderBackend {
 public:
  explicit SdlRenderBackend(SDL_Renderer* renderer);
  ~SdlRenderBackend() override;
  SdlRenderBackend(const SdlRenderBackend&) = delete;
  SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

  void BeginTarget(Image* target, int width, int height) override;
  void Clear(Color color, const Rect* viewport = nullptr) override;
  void Draw(const DrawCommand& command) override;
  void EndTarget() override;

  // The screen as drawn so far; call before presenting, which leaves the back buffer undefined.
  Image ReadScreen();
  // Once a frame: textures of images that were not drawn for a while are given back.
  void EndFrame();
  size_t TextureCount() const { return textures.size(); }
  bool DrawsScreenOnCpu() const { return bScreenOnCpu; }

 private:
  struct CachedTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    uint64_t version = 0;
    uint64_t lastUsedFrame = 0;
    FilterMode filter = FilterMode::Point;
  };
  struct ClipState {
    bool bEnabled = false;
    SDL_Rect rect{};
    bool operator==(const ClipState& o) const {
      return bEnabled == o.bEnabled && (!bEnabled || SDL_RectEquals(&rect, &o.rect));
    }
  };

  SDL_Texture* TextureFor(const Image& image);
  void Upload(CachedTexture& cached, const Image& image, RectInt region);
  // False when the clip leaves nothing to draw.
  bool ClipFor(const DrawCommand& command, ClipState& clip) const;
  void Flush();

  SDL_Renderer* renderer;
  void PresentRasterizedScreen();

  SoftwareRasterizer rasterizer;
  bool bScreenOnCpu = false;
  bool bRasterizing = false;  // the current target is the rasteriser's
  bool bDrawingScreen = false;
  SDL_Texture* screenTexture = nullptr;  // the rasterised screen, when it is drawn on the CPU
  int screenWidth = 0, screenHeight = 0;
  std::unordered_map<uint64_t, CachedTexture> textures;
  uint64_t frame = 0;
  std::vector<uint8_t> staging;

  SDL_Texture* batchTexture = nullptr;
  ClipState batchClip;
  ClipState appliedClip;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

}  // namespace engine
