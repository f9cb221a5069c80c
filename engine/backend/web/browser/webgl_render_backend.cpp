/*
 * Gathers quads into a batch and sends it to WebGL 2 as one indexed draw when the texture, clip or
 * target changes or the batch is full. Draw settles a quad's clip and texture, then appends four
 * vertices and six indices; Flush uploads and draws them. A clear or a texture update flushes
 * pending quads first, so they land in order and sample the pixels they were drawn with. Image
 * targets bypass the batch and go to the software rasteriser. EndFrame belongs after a frame's
 * draws: it sends the last batch and ages the cached textures.
 */
#include "engine/backend/web/browser/webgl_render_backend.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/gpu_texture_rules.h"
#include "engine/core/log.h"

namespace engine {

namespace {
// Sixteen-bit indices address this many vertices per draw.
constexpr size_t kMaxBatchVertices = 65532;

// Positions arrive in target pixels with the origin bottom-left, as GL's own window coordinates.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 screenSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 colour;
out vec2 vUv;
out vec4 vColour;
void main() {
  vUv = uv;
  vColour = colour;
  gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D image;
in vec2 vUv;
in vec4 vColour;
out vec4 fragColour;
void main() { fragColour = texture(image, vUv) * vColour; }
)";

// Returns 0 when the source does not compile, a name GL never gives a shader, so CreateProgram can
// test the result as a flag.
GLuint CompileShader(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[512] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    Log::Error("WebGL shader did not compile: ", log);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}
}  // namespace

// Needs a current GL context. Without a program it stops early, leaving the other names at 0 and
// IsReady() false. The program, vertex array and both buffers stay bound from here on; Flush
// counts on that and does not bind them again.
WebGlRenderBackend::WebGlRenderBackend() {
  if (!CreateProgram()) return;
  glGenVertexArrays(1, &vertexArray);
  glBindVertexArray(vertexArray);
  glGenBuffers(1, &vertexBuffer);
  glGenBuffers(1, &indexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  // GL_TRUE scales the colour bytes to 0..1 for the shader: 255 arrives as 1.0, 51 as 0.2.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));

  // Solid quads sample one white texel, so one shader draws both kinds.
  const uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &whiteTexture);
  glBindTexture(GL_TEXTURE_2D, whiteTexture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // The default minifying filter expects mipmaps; with this single level the texture would be
  // incomplete and solid quads would sample black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

  // Straight alpha "over", the rasteriser's rule: colour = src * a + dst * (1 - a),
  // alpha = a + dstAlpha * (1 - a).
  glEnable(GL_BLEND);
  // White at alpha 0.25 over opaque black gives colour 0.25 and alpha 0.25 + 1 * 0.75 = 1, so an
  // opaque target stays opaque.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

// The context must still be current here. Names left at 0 by a constructor that stopped early are
// ignored by GL's delete calls.
WebGlRenderBackend::~WebGlRenderBackend() {
  for (auto& [id, cached] : textures) glDeleteTextures(1, &cached.texture);
  glDeleteTextures(1, &whiteTexture);
  glDeleteBuffers(1, &vertexBuffer);
  glDeleteBuffers(1, &indexBuffer);
  glDeleteVertexArrays(1, &vertexArray);
  if (program) glDeleteProgram(program);
}

bool WebGlRenderBackend::CreateProgram() {
  GLuint vertex = CompileShader(GL_VERTEX_SHADER, kVertexShader);
  GLuint fragment = CompileShader(GL_FRAGMENT_SHADER, kFragmentShader);
  if (!vertex || !fragment) return false;
  GLuint linked = glCreateProgram();
  glAttachShader(linked, vertex);
  glAttachShader(linked, fragment);
  glLinkProgram(linked);
  // Attached shaders are only marked for deletion; GL frees them together with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(linked, GL_LINK_STATUS, &ok);
  if (!ok) {
    Log::Error("WebGL program did not link");
    glDeleteProgram(linked);
    return false;
  }
  program = linked;
  glUseProgram(program);
  screenSizeUniform = glGetUniformLocation(program, "screenSize");
  glUniform1i(glGetUniformLocation(program, "image"), 0);
  return true;
}

// Pending quads are flushed first because they were meant for the old viewport and screen size. A
// null target means the canvas; an image leaves the GL state and the screen size untouched.
void WebGlRenderBackend::BeginTarget(Image* target, int width, int height) {
  Flush();
  bRasterizing = target != nullptr;
  if (bRasterizing) {
    rasterizer.BeginTarget(target, width, height);
    return;
  }
  screenWidth = width;
  screenHeight = height;
  glViewport(0, 0, width, height);
  glUniform2f(screenSizeUniform, static_cast<float>(width), static_cast<float>(height));
}

// appliedClip mirrors GL's scissor state and starts out disabled, as GL does, so an unchanged clip
// costs no GL calls. Changing the scissor elsewhere would break that match.
void WebGlRenderBackend::ApplyClip(const ClipState& clip) {
  if (clip == appliedClip) return;
  if (clip.bEnabled) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(clip.x, clip.y, clip.width, clip.height);
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  appliedClip = clip;
}

void WebGlRenderBackend::Clear(Color color, const Rect* viewport) {
  if (bRasterizing) {
    rasterizer.Clear(color, viewport);
    return;
  }
  // Quads drawn before the clear must reach the target first, or they would appear on top of it.
  Flush();
  ClipState area;
  if (viewport) {
    RectInt pixels = CoveredPixels(*viewport, screenWidth, screenHeight);
    if (pixels.width == 0) return;
    area = {true, pixels.x, pixels.y, pixels.width, pixels.height};
  }
  ApplyClip(area);
  // A clear replaces what is there, alpha included; it never blends.
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

// False means the clip covers no pixel and the quad can be dropped. A command without a clip
// yields the default, disabled state.
bool WebGlRenderBackend::ClipFor(const DrawCommand& command, ClipState& clip) const {
  clip = {};
  if (!command.bClip) return true;
  RectInt pixels = CoveredPixels(command.clip, screenWidth, screenHeight);
  if (pixels.width == 0) return false;
  clip = {true, pixels.x, pixels.y, pixels.width, pixels.height};
  return true;
}

void WebGlRenderBackend::Draw(const DrawCommand& command) {
  if (bRasterizing) {
    rasterizer.Draw(command);
    return;
  }
  if (command.tint.a <= 0) return;
  ClipState clip;
  if (!ClipFor(command, clip)) return;

  GLuint texture = whiteTexture;
  float u0 = 0, u1 = 0, v0 = 0, v1 = 0;
  if (const Image* image = command.image) {
    if (image->Width() == 0 || image->Height() == 0) return;
    texture = TextureFor(*image);
    if (!texture) return;
    // Textures hold the image bottom row first, as the image does, so v runs upwards.
    float w = static_cast<float>(image->Width()), h = static_cast<float>(image->Height());
    const Rect& r = command.source;
    u0 = r.x / w;
    u1 = r.XMax() / w;
    v0 = r.y / h;
    v1 = r.YMax() / h;
  }
  // The flush must come before the new texture and clip are stored, since it draws the old quads
  // with the old ones. The limit is a multiple of four, so a full batch ends on a whole quad and
  // its highest index is 65531.
  if (texture != batchTexture || !(clip == batchClip) || vertices.size() >= kMaxBatchVertices) {
    Flush();
    batchTexture = texture;
    batchClip = clip;
  }

  Color32 c = Color32::From(command.tint);
  const float uv[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  // With 8 vertices waiting, the quad's two triangles use indices 8, 9, 10 and 8, 10, 11, sharing
  // the diagonal.
  auto base = static_cast<uint16_t>(vertices.size());
  for (int i = 0; i < 4; ++i)
    vertices.push_back({command.corners[i].x, command.corners[i].y, uv[i][0], uv[i][1], c.r, c.g, c.b, c.a});
  for (int offset : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<uint16_t>(base + offset));
}

void WebGlRenderBackend::EndTarget() {
  if (bRasterizing) rasterizer.EndTarget();
  Flush();
  bRasterizing = false;
}

// Leaves batchTexture and batchClip as they are, so the next quad with the same pair simply starts
// refilling the batch.
void WebGlRenderBackend::Flush() {
  if (vertices.empty()) return;
  ApplyClip(batchClip);
  glBindTexture(GL_TEXTURE_2D, batchTexture);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)), indices.data(),
               GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT, nullptr);
  vertices.clear();
  indices.clear();
}

// Finds or creates the image's texture, brings its pixels and filter up to date and marks it as
// used in this frame, which keeps EndFrame from releasing it.
GLuint WebGlRenderBackend::TextureFor(const Image& image) {
  CachedTexture& cached = textures[image.Id()];
  cached.lastUsedFrame = frame;
  bool bResized = cached.width != image.Width() || cached.height != image.Height();
  // Waiting quads that use this texture must be drawn before its pixels change or it is deleted.
  if (cached.texture && (bResized || cached.version != image.Version()) && cached.texture == batchTexture) Flush();
  // Storage from glTexStorage2D has a fixed size, so a resized image needs a new texture; the 0
  // leads into the creation branch below.
  if (cached.texture && bResized) {
    glDeleteTextures(1, &cached.texture);
    cached.texture = 0;
  }
  if (!cached.texture) {
    cached.width = image.Width();
    cached.height = image.Height();
    cached.version = image.Version();
    glGenTextures(1, &cached.texture);
    glBindTexture(GL_TEXTURE_2D, cached.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, cached.width, cached.height);
    cached.filter = FilterMode::Point;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    Upload(cached, image, {0, 0, image.Width(), image.Height()});
  } else if (cached.version != image.Version()) {
    // The old version is handed over to work out the region, so it may only be replaced
    // afterwards.
    Upload(cached, image, RegionToUpload(image, cached.version));
    cached.version = image.Version();
  }
  if (cached.filter != image.filter) {
    cached.filter = image.filter;
    GLint mode = image.filter == FilterMode::Bilinear ? GL_LINEAR : GL_NEAREST;
    glBindTexture(GL_TEXTURE_2D, cached.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
  }
  return cached.texture;
}

void WebGlRenderBackend::Upload(CachedTexture& cached, const Image& image, RectInt region) {
  if (region.width == 0 || region.height == 0) return;
  // Straight from the image's rows: the row length lets GL step over the pixels left and right
  // of the region, and both count rows from the bottom.
  glBindTexture(GL_TEXTURE_2D, cached.texture);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, image.Width());
  // Four bytes per pixel: in an image 8 wide, a region at x 2, y 3 starts at byte (3 * 8 + 2) * 4
  // = 104.
  const uint8_t* first = image.Pixels() + (static_cast<size_t>(region.y) * image.Width() + region.x) * 4;
  glTexSubImage2D(GL_TEXTURE_2D, 0, region.x, region.y, region.width, region.height, GL_RGBA, GL_UNSIGNED_BYTE, first);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void WebGlRenderBackend::EndFrame() {
  // Must precede the release below, as the waiting batch may still name a texture.
  Flush();
  ++frame;
  for (auto it = textures.begin(); it != textures.end();) {
    if (it->second.lastUsedFrame + kTextureFramesBeforeRelease < frame) {
      glDeleteTextures(1, &it->second.texture);
      it = textures.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
