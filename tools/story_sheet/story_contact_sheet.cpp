// pixeltale-story-sheet: one frame of every story scene's art (backdrop and a few characters) at
// the camera's start and end, per screen size, drawn by the game's own renderer for review.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/headless/headless_platform.h"
#include "engine/core/application.h"
#include "engine/core/file_io.h"
#include "engine/core/node.h"
#include "engine/core/resources.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "scenes/story/art/story_art.h"
#include "scenes/story/art/story_camera_views.h"

namespace {

namespace story_art = pixeltale::story_art;

struct Screen {
  int width, height;
};

// Height in pixels of one picture on the sheet; its width follows from the screen's aspect.
constexpr int kCellHeight = 640;

const char* kUsage =
    "usage: pixeltale-story-sheet [--screen WxH]... [--out DIR] [SCENE]...\n"
    "  Renders every story scene (or the named ones) at the camera's start and end for each screen\n"
    "  (default 1080x1920, 1536x2048 and 2048x1536) into DIR (default story-sheets): one PNG per\n"
    "  frame and one sheet per screen, a row per scene.\n";

// Builds a new platform, application and world for each picture, so no nodes carry over from one
// scene or view to the next; only the data folder is shared.
engine::Image Frame(const std::string& scene, Screen screen, story_art::CameraView view, const std::string& dataDir) {
  engine::HeadlessConfig config;
  config.width = screen.width;
  config.height = screen.height;
  // The application is built on this platform, so the platform is declared first and destroyed
  // last.
  engine::HeadlessPlatform platform(config);
  engine::Application app(platform, dataDir, engine::Resources::DefaultRoot());
  engine::World& world = app.GetWorld();
  const auto& resources = world.GetServices().resources;
  engine::Node& cameraNode = world.CreateNode("Main Camera");
  cameraNode.SetTag("MainCamera");
  auto& camera = cameraNode.AddComponent<engine::Camera>();
  camera.orthographicSize = story_art::kStoryCameraSize;
  camera.backgroundColor = engine::Color::FromHex(0xFF00FFFF);  // any gap in the art shows loud
  cameraNode.SetLocalPosition({view.x, view.y, -10});
  engine::Node& stage = world.CreateNode("Stage");
  story_art::Backdrop backdrop = story_art::BuildBackdrop(stage, scene, resources);
  // 3.1 units above the lower edge of the camera's view. The std::max below raises the characters
  // to 3.1 above the backdrop's bottom when the view reaches lower than the art.
  const float ground = view.y - story_art::kStoryCameraSize + 3.1f;
  // Each entry is a name, a sideways offset from the view's centre and a height. The first must
  // spell out std::tuple, since it fixes the element type that the plain braces after it convert
  // to.
  for (auto [name, dx, height] : {std::tuple{"Girl", -0.6f, 2.4f}, {"Bear", 0.7f, 1.4f}, {"Bluebird", 1.9f, 0.8f}}) {
    engine::Node& character = story_art::BuildCharacter(stage, name, height, resources);
    character.SetLocalPosition({view.x + dx, std::max(ground, backdrop.bottom + 3.1f), 0});
  }
  platform.SetRendering(true);
  app.Step();
  app.Step();
  return platform.Screen();
}

// Box-filtered down to `height` rows, into `sheet` with its bottom-left corner at (x, y).
void Shrink(const engine::Image& frame, engine::Image& sheet, int x, int y, int height) {
  // Source pixels per sheet pixel, used for both axes to keep the proportions: a 1080x1920 frame
  // shrunk to 640 rows has step 3 and width 360.
  const float step = static_cast<float>(frame.Height()) / height;
  const int width = static_cast<int>(frame.Width() / step);
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column) {
      float sum[4] = {0, 0, 0, 0};
      int count = 0;
      // Each box ends at the same truncated product where the next begins, so boxes neither
      // overlap nor leave gaps. With step 3.2 the first rows cover source rows 0-2, 3-5 and 6-8,
      // and some later boxes take four.
      for (int sy = static_cast<int>(row * step); sy < static_cast<int>((row + 1) * step); ++sy)
        for (int sx = static_cast<int>(column * step); sx < static_cast<int>((column + 1) * step); ++sx) {
          engine::Color32 p = frame.GetPixel(sx, sy);
          sum[0] += p.r, sum[1] += p.g, sum[2] += p.b, sum[3] += p.a;
          ++count;
        }
      // A frame shorter than the target has a step below 1 and some empty boxes: at 0.5, row 0
      // runs from 0 to 0. Skipping them avoids a division by zero and leaves the sheet's
      // background there.
      if (count == 0) continue;
      sheet.SetPixel(x + column, y + row,
                     {static_cast<uint8_t>(sum[0] / count), static_cast<uint8_t>(sum[1] / count),
                      static_cast<uint8_t>(sum[2] / count), static_cast<uint8_t>(sum[3] / count)});
    }
}

// Accepts sizes from 1 to 4096 on each side. On failure screen may already be partly written, so
// it is only meaningful when this returns true.
bool ParseScreen(const std::string& text, Screen& screen) {
  return std::sscanf(text.c_str(), "%dx%d", &screen.width, &screen.height) == 2 && screen.width > 0 &&
         screen.height > 0 && screen.width <= 4096 && screen.height <= 4096;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<Screen> screens;
  std::vector<std::string> scenes;
  std::string out = "story-sheets";
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    Screen screen{};
    // A bad size makes this test fail and the argument falls through to the error branch, so the
    // message names --screen rather than its value.
    if (arg == "--screen" && i + 1 < argc && ParseScreen(argv[i + 1], screen)) {
      screens.push_back(screen);
      ++i;
    } else if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (!arg.empty() && arg[0] != '-' && story_art::IsStoryScene(arg)) {
      scenes.push_back(arg);
    } else {
      std::fprintf(stderr, "pixeltale-story-sheet: cannot use %s\n%s", arg.c_str(), kUsage);
      return 2;
    }
  }
  if (screens.empty()) screens = {{1080, 1920}, {1536, 2048}, {2048, 1536}};
  if (scenes.empty()) scenes = story_art::StorySceneNames();
  std::filesystem::create_directories(out);
  // Scratch folder for the applications that Frame creates, kept inside the output folder and
  // deleted once all sheets are done.
  const std::string dataDir = out + "/.data";
  engine::EnsureDirectory(dataDir);

  int status = 0;
  for (Screen screen : screens) {
    const float aspect = static_cast<float>(screen.width) / screen.height;
    const int cellWidth = static_cast<int>(kCellHeight * aspect);
    // Room for two views side by side with 12 pixels between them, and 12 spare pixels per scene.
    // For 1080x1920 a cell is 360 wide, so three scenes need a sheet of 732x1956.
    engine::Image sheet(2 * cellWidth + 12, static_cast<int>(scenes.size()) * (kCellHeight + 12), {24, 24, 28, 255});
    const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
    for (size_t row = 0; row < scenes.size(); ++row) {
      auto views = story_art::StoryCameraViews(scenes[row], aspect);
      for (size_t column = 0; column < views.size(); ++column) {
        engine::Image frame = Frame(scenes[row], screen, views[column], dataDir);
        std::string name = out + "/" + scenes[row] + "_" + size + "_" + (column ? "end" : "start") + ".png";
        // A failed save is remembered in the exit status, but the remaining pictures are still
        // drawn.
        if (!frame.SavePng(name)) status = 1;
        // The sheet's origin is at the bottom left, so the row is flipped to put the first scene
        // on top: of three scenes, row 0 lands at y = 2 * 652 = 1304 and row 2 at 0.
        const int y = static_cast<int>(scenes.size() - 1 - row) * (kCellHeight + 12);
        Shrink(frame, sheet, static_cast<int>(column) * (cellWidth + 12), y, kCellHeight);
      }
    }
    if (!sheet.SavePng(out + "/story_sheet_" + size + ".png")) status = 1;
    std::printf("story sheet %s: %zu scenes written to %s\n", size.c_str(), scenes.size(), out.c_str());
  }
  // Every Frame call has returned by now, so no application is still using the folder.
  std::filesystem::remove_all(dataDir);
  return status;
}
