#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/file_io.h"
#include "engine/render/image.h"
#include "scenes/register_scenes.h"
#include "tests/support/headless_app.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::string kBin = PIXELTALE_BIN_DIR;

// Runs a program with its arguments as they are (no shell); its exit status, -1 when it could
// not be started.
int RunProgram(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  for (size_t at = 0; at <= dirs.size();) {
    size_t end = std::min(dirs.find(':', at), dirs.size());
    if (fs::exists(fs::path(dirs.substr(at, end - at)) / program)) return true;
    at = end + 1;
  }
  return false;
}

// A private X server for the window. The server picks a free display number itself and reports
// it, so tests running side by side never race for one.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int fds[2];
    if (pipe(fds) != 0) return;
    std::string fd = std::to_string(fds[1]);
    std::vector<std::string> args = {"Xvfb", "-displayfd", fd, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawnp(&pid, "Xvfb", nullptr, nullptr, argv.data(), environ) != 0) pid = 0;
    close(fds[1]);
    std::string number;
    pollfd wait{fds[0], POLLIN, 0};
    char c = 0;
    while (pid && poll(&wait, 1, 10000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (!number.empty()) name = ":" + number;
  }
  ~VirtualDisplay() {
    if (pid == 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  // ":N", empty when no server came up.
  const std::string& Name() const { return name; }

 private:
  pid_t pid = 0;
  std::string name;
};

struct Difference {
  double mean = 0;  // per channel, 0..255
  int max = 0;
};

Difference Compare(const engine::Image& a, const engine::Image& b) {
  Difference d;
  long total = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) {
      engine::Color32 p = a.GetPixel(x, y), q = b.GetPixel(x, y);
      for (int diff : {std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) {
        total += diff;
        d.max = std::max(d.max, diff);
      }
    }
  d.mean = static_cast<double>(total) / (3.0 * a.Width() * a.Height());
  return d;
}

struct Case {
  const char* scene;
  const char* renderer;  // SDL's render driver under the virtual display
  double maxMean;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.scene << " with " << c.renderer; }

class BackendsAgree : public ::testing::TestWithParam<Case> {};

// The same scene after the same number of frames, drawn by the window (SDL under a virtual X
// display) and by the headless runner's software rasteriser. With OpenGL the window draws through
// SDL's triangles; with SDL's software renderer it rasterises on the CPU and presents one texture,
// which must arrive unchanged. Time in the window runs on the wall clock, so animations may sit
// a frame apart; the tolerance allows for that and for rounding at edges and in bilinear
// sampling, not for a missing or misplaced element.
TEST_P(BackendsAgree, ScreenshotsOfTheSameSceneMatchClosely) {
  const Case& c = GetParam();
  {
    testing_support::HeadlessApp probe;
    pixeltale::RegisterScenes(probe.World());
    if (!probe.World().Scenes().Has(c.scene)) GTEST_SKIP() << "no scene " << c.scene << " registered yet";
  }
  if (!fs::exists(kBin + "/pixeltale") || !fs::exists(kBin + "/pixeltale-headless"))
    GTEST_SKIP() << "build the pixeltale and pixeltale-headless executables first";
  if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is missing (scripts/deps installs it): no display for the window";
  VirtualDisplay display;
  ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start";

  fs::path out = fs::path(kBin).parent_path() / "test-output" / "backends";
  fs::create_directories(out);
  std::string name = std::string(c.scene) + "-" + c.renderer;
  std::string windowShot = (out / (name + "-window.png")).string();
  std::string headlessShot = (out / (name + "-headless.png")).string();
  fs::remove(windowShot);
  fs::remove(headlessShot);
  testing_support::TempDir windowData, headlessData;
  std::vector<std::string> common = {"--scene", c.scene, "--screen", "360x640", "--frames", "90"};

  setenv("DISPLAY", display.Name().c_str(), 1);
  setenv("SDL_RENDER_DRIVER", c.renderer, 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::vector<std::string> window = {"timeout", "120", kBin + "/pixeltale"};
  window.insert(window.end(), common.begin(), common.end());
  window.insert(window.end(), {"--screenshot", windowShot, "--data-dir", windowData.Path()});
  ASSERT_EQ(RunProgram(window), 0) << "the window run failed";

  std::vector<std::string> headless = {kBin + "/pixeltale-headless"};
  headless.insert(headless.end(), common.begin(), common.end());
  headless.insert(headless.end(), {"--screenshot", headlessShot, "--data-dir", headlessData.Path()});
  ASSERT_EQ(RunProgram(headless), 0) << "the headless run failed";

  auto a = engine::ReadWholeFile(windowShot), b = engine::ReadWholeFile(headlessShot);
  ASSERT_TRUE(a && b);
  auto windowImage = engine::Image::DecodePng(*a), headlessImage = engine::Image::DecodePng(*b);
  ASSERT_TRUE(windowImage && headlessImage);
  ASSERT_EQ(windowImage->Width(), headlessImage->Width());
  ASSERT_EQ(windowImage->Height(), headlessImage->Height());
  Difference d = Compare(*windowImage, *headlessImage);
  EXPECT_LE(d.mean, c.maxMean) << "max " << d.max << "; see " << windowShot << " and " << headlessShot;
  std::printf("%s with %s: mean difference %.3f, max %d\n", c.scene, c.renderer, d.mean, d.max);
}

INSTANTIATE_TEST_SUITE_P(Renderers, BackendsAgree,
                         ::testing::Values(Case{"Showcase", "software", 0.25}, Case{"Showcase", "opengl", 0.25},
                                           Case{pixeltale::kFirstSceneName, "software", 0.25},
                                           Case{pixeltale::kFirstSceneName, "opengl", 0.25}),
                         [](const ::testing::TestParamInfo<Case>& param) {
                           return std::string(param.param.scene) + "_" + param.param.renderer;
                         });

}  // namespace
