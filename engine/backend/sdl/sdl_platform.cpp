/*
 * Runs the desktop side of the game loop on SDL. The constructor opens the window, renderer and
 * audio; a failure before that leaves renderer null, and PumpEvents and Present then return at
 * once. Each turn of the loop calls PumpEvents, which paces the loop, advances the frame number
 * and translates input, and then Present, which draws the world, saves the screenshots due in that
 * frame and shows the picture.
 */
#include "engine/backend/sdl/sdl_platform.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/frame_renderer.h"

namespace engine {

namespace {
constexpr int kPhoneWidth = 1080, kPhoneHeight = 1920;
// A stall (a breakpoint, a dragged window) must not become one giant step of game time.
constexpr double kLongestStep = 0.1;

// Takes 90% of the usable height, then derives the width at 9:16: 1040 usable rows give 936 high
// and 526 wide. If that is wider than the display, the width leads instead: 400 usable columns
// give 400 by 711.
SDL_Point FittedPhoneWindow() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return {kPhoneWidth / 2, kPhoneHeight / 2};
  int height = std::min(kPhoneHeight, static_cast<int>(usable.h * 0.9));
  int width = height * kPhoneWidth / kPhoneHeight;
  if (width > usable.w) {
    width = usable.w;
    height = width * kPhoneHeight / kPhoneWidth;
  }
  return {width, height};
}
}  // namespace

// config is declared before device, so it is already filled when device reads its dpi; settings
// has been moved from by then.
SdlPlatform::SdlPlatform(SdlConfig settings) : config(std::move(settings)), device(config.dpi) {
  startCounter = SDL_GetPerformanceCounter();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error("SDL video did not start: ", SDL_GetError());
    return;
  }
  // Where OpenGL exists (a virtual display has it in software) SDL presents a software renderer's
  // frames through it, an extra copy of every frame; presenting the window surface is cheaper.
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (driver && SDL_strcasecmp(driver, "software") == 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Both sizes must be positive to count; a width without a height falls back to the fitted
  // window.
  SDL_Point size = config.width > 0 && config.height > 0 ? SDL_Point{config.width, config.height} : FittedPhoneWindow();
  window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    Log::Error("no window: ", SDL_GetError());
    return;
  }
  renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (config.bVsync ? SDL_RENDERER_PRESENTVSYNC : 0));
  if (!renderer) {
    Log::Warning("no accelerated renderer (", SDL_GetError(), "), drawing in software");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | (config.bVsync ? SDL_RENDERER_PRESENTVSYNC : 0));
  }
  if (!renderer) {
    Log::Error("no renderer: ", SDL_GetError());
    return;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  rendererName = info.name ? info.name : "?";
  // SDL's software renderer claims vsync but presents at once, so only the others pace the loop.
  bVsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && rendererName != "software";
  backend = std::make_unique<SdlRenderBackend>(renderer);
  device.Refresh(window, renderer);
  Log::Message("window ", device.ScreenWidth(), "x", device.ScreenHeight(), " drawn by ", rendererName,
               backend->DrawsScreenOnCpu() ? " from the CPU rasteriser" : "", bVsync ? " with vsync" : "", ", ",
               device.Dpi(), " dpi");
  if (config.bAudio) audio = std::make_unique<SdlAudioDevice>();
}

// SDL textures belong to their renderer, so the backend goes before the renderer, and the renderer
// before its window. The explicit resets matter: left to member destruction, audio and backend
// would be torn down only after SDL_Quit.
SdlPlatform::~SdlPlatform() {
  audio.reset();
  backend.reset();
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  SDL_Quit();
}

double SdlPlatform::Now() {
  // The counters are subtracted as integers first, so no precision is lost however large their
  // absolute values are.
  return static_cast<double>(SDL_GetPerformanceCounter() - startCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// The first call has no earlier time and returns one nominal step, 1/60 s at a target rate of 60.
// A 2.5 s stall returns 0.1, and since lastFrameTime takes the real time, the rest is dropped and
// not caught up later.
float SdlPlatform::NextFrameDelta() {
  double now = Now();
  double step = lastFrameTime < 0 ? 1.0 / std::max(1, device.TargetFrameRate()) : now - lastFrameTime;
  lastFrameTime = now;
  return static_cast<float>(std::clamp(step, 0.0, kLongestStep));
}

// Gives the ratio of drawable pixels to window points: a 540-point-wide window with 1080 pixels
// yields 2. PumpEvents passes it on for translating events.
WindowMetrics SdlPlatform::Metrics() const {
  int pointsWide = 1, pointsHigh = 1;
  SDL_GetWindowSize(window, &pointsWide, &pointsHigh);
  WindowMetrics metrics;
  metrics.pixelWidth = device.ScreenWidth();
  metrics.pixelHeight = device.ScreenHeight();
  metrics.pixelsPerPointX = pointsWide > 0 ? static_cast<float>(metrics.pixelWidth) / pointsWide : 1;
  metrics.pixelsPerPointY = pointsHigh > 0 ? static_cast<float>(metrics.pixelHeight) / pointsHigh : 1;
  return metrics;
}

// Without vsync nothing paces the loop; the device's target rate does. Nor does vsync pace it while
// the window is minimised or hidden: presenting then returns at once, and the loop would spin a core.
void SdlPlatform::HoldFrameRate() {
  int rate = device.TargetFrameRate();
  const bool bShown = (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
  if ((!bVsync || !bShown) && rate > 0) {
    // At rate 60, with the last pump at 2.000 s and the time now 2.010 s, 6.67 ms remain and the
    // cast delays 6 ms.
    double wait = lastPumpTime + 1.0 / rate - Now();
    if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000));
  }
  // Taken after the delay, so the next wait counts from here and a late frame is not made up by
  // shorter ones.
  lastPumpTime = Now();
}

// The frame number rises before anything is drawn, so the first pump starts frame 1. The device is
// refreshed before the queue is read, so events are translated with the current window size. A
// quit event does not stop the loop early; the queue is still drained.
bool SdlPlatform::PumpEvents(Input& in) {
  if (!IsOpen()) return false;
  HoldFrameRate();
  ++frame;
  if (device.Refresh(window, renderer))
    Log::Message("window resized to ", device.ScreenWidth(), "x", device.ScreenHeight());
  WindowMetrics metrics = Metrics();
  bool bRunning = true;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) bRunning = false;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.CancelAll(in);
    // Only a flag is set, because this frame is not drawn yet; Present takes the picture. Ignoring
    // repeats gives one screenshot per press.
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_RETURN && !event.key.repeat) bScreenshotKey = true;
    input.Translate(event, in, metrics);
  }
  return bRunning && !device.QuitRequested();
}

// Present looks for an exact frame match, so atFrame must not have been presented yet. Several
// paths may share one frame.
void SdlPlatform::RequestScreenshot(uint64_t atFrame, std::string path) { screenshots.emplace(atFrame, std::move(path)); }

// The stamp is only exact to the second, so a second picture within the same second gets "-2", the
// next "-3", until a name is free.
std::string SdlPlatform::NextScreenshotPath() const {
  std::time_t now = std::time(nullptr);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
  std::filesystem::path folder = config.screenshotFolder.empty() ? "." : config.screenshotFolder;
  std::filesystem::path path = folder / ("screenshot-" + std::string(stamp) + ".png");
  for (int n = 2; std::filesystem::exists(path); ++n)
    path = folder / ("screenshot-" + std::string(stamp) + "-" + std::to_string(n) + ".png");
  return path.string();
}

void SdlPlatform::SaveScreen(const std::string& path) {
  if (backend->ReadScreen().SavePng(path))
    Log::Message("screenshot of frame ", frame, " written to ", path);
  else
    Log::Warning("screenshot of frame ", frame, " could not be written to ", path);
}

// Screenshots are read between drawing and SDL_RenderPresent, while the frame is still in the back
// buffer.
void SdlPlatform::Present(World& world) {
  if (!IsOpen()) return;
  RenderWorld(world, *backend);
  if (bScreenshotKey) SaveScreen(NextScreenshotPath());
  bScreenshotKey = false;
  auto range = screenshots.equal_range(frame);
  for (auto it = range.first; it != range.second; ++it) SaveScreen(it->second);
  screenshots.erase(range.first, range.second);
  SDL_RenderPresent(renderer);
  backend->EndFrame();
}

}  // namespace engine
