#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/render_backend.h"
#include "engine/render/software_rasterizer.h"

namespace engine {

// Draws the frame's quads through WebGL 2, as the desktop's GPU path does through SDL: each
// image becomes a texture kept by the image's id and brought up to date from the region its
// latest Apply published; consecutive quads with the same texture and clip go out as one draw.
// Render-to-image targets are drawn on the CPU by the software rasteriser, so what a render
// texture holds is the same on every backend.
class WebGlRenderBackend : public RenderBackend {
 public:
  WebGlRenderBackend();
  ~WebGlRenderBackend() override;
  WebGlRenderBackend(const WebGlRenderBackend&) = delete;
  WebGlRenderBackend& operator=(const WebGlRenderBackend&) = delete;

  // False when the page has no WebGL 2 context for the canvas; the reason is in the log.
  bool IsReady() const { return program != 0; }

  void BeginTarget(Image* target, int width, int height) override;
  void Clear(Color color, const Rect* viewport = nullptr) override;
  void Draw(const DrawCommand& command) override;
  void EndTarget() override;

  // Once a frame: textures of images that were not drawn for a while are given back.
  void EndFrame();

 private:
  struct CachedTexture {
    GLuint texture = 0;
    int width = 0, height = 0;
    uint64_t version = 0;
    uint64_t lastUsedFrame = 0;
    FilterMode filter = FilterMode::Point;
  };
  struct ClipState {
    bool bEnabled = false;
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ClipState& o) const {
      return bEnabled == o.bEnabled &&
             (!bEnabled || (x == o.x && y == o.y && width == o.width && height == o.height));
    }
  };
  struct Vertex {
    float x, y, u, v;
    uint8_t r, g, b, a;
  };

  bool CreateProgram();
  GLuint TextureFor(const Image& image);
  void Upload(CachedTexture& cached, const Image& image, RectInt region);
  bool ClipFor(const DrawCommand& command, ClipState& clip) const;
  void ApplyClip(const ClipState& clip);
  void Flush();

  GLuint program = 0, vertexBuffer = 0, indexBuffer = 0, vertexArray = 0, whiteTexture = 0;
  GLint screenSizeUniform = -1;
  SoftwareRasterizer rasterizer;
  bool bRasterizing = false;  // the current target is the rasteriser's
  int screenWidth = 0, screenHeight = 0;
  std::unordered_map<uint64_t, CachedTexture> textures;
  uint64_t frame = 0;

  GLuint batchTexture = 0;
  ClipState batchClip;
  ClipState appliedClip;
  std::vector<Vertex> vertices;
  std::vector<uint16_t> indices;
};

}  // namespace engine
