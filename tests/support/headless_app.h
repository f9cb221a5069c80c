#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/backend/headless/headless_platform.h"
#include "engine/core/application.h"

namespace testing_support {

// A fresh temporary folder, removed when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& Path() const { return path; }

 private:
  std::string path;
};

// A headless application with the repository's assets and its own data folder, or the given
// one (to start again on what an earlier run left, as a restart does).
struct HeadlessApp {
  explicit HeadlessApp(engine::HeadlessConfig config = {}, const std::string& dataFolder = {});
  engine::World& World() { return app.GetWorld(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) app.Step();
  }
  // Frames with a little real time each until `done` holds, so that worker threads (the cloud's)
  // get to answer; false if it still does not hold after `limit` frames.
  template <typename F>
  bool FramesUntil(F done, int limit = 600) {
    for (int i = 0; i < limit && !done(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      app.Step();
    }
    return done();
  }

  TempDir data;
  engine::HeadlessPlatform platform;
  engine::Application app;
};

}  // namespace testing_support
