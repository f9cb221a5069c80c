#pragma once

#include "tests/support/headless_app.h"

namespace pixeltale {
class Ingame;
}

namespace testing_support {

// A headless application showing one puzzle of the shipped catalogue, its board built.
struct OpenedPuzzle {
  // dataFolder as for HeadlessApp.
  OpenedPuzzle(int key, int tile = 0, const char* from = "Main", int width = 1080, int height = 1920,
               const std::string& dataFolder = {});
  // Re-opens the puzzle scene in the same application (as leaving and coming back does).
  void Reopen();

  HeadlessApp app;
  pixeltale::Ingame* ingame = nullptr;
};

}  // namespace testing_support
