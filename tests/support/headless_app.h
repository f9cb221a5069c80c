#pragma once

#include <filesystem>
#include <string>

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

// A headless application with its own data folder and the repository's assets.
struct HeadlessApp {
  explicit HeadlessApp(engine::HeadlessConfig config = {});
  engine::World& World() { return app.GetWorld(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) app.Step();
  }

  TempDir data;
  engine::HeadlessPlatform platform;
  engine::Application app;
};

}  // namespace testing_support
