#pragma once

#include <cstdint>

namespace engine {

// Frame time as the game sees it. The scale stays 1 unless a caller changes it.
struct Clock {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  double time = 0;                  // scaled seconds since start
  double unscaledTime = 0;          // unscaled seconds since start, advanced per frame
  double realtimeSinceStartup = 0;  // wall clock since start
  uint64_t frameCount = 0;

  void Advance(float realDelta, double realNow) {
    unscaledDeltaTime = realDelta;
    deltaTime = realDelta * timeScale;
    time += deltaTime;
    unscaledTime += realDelta;
    realtimeSinceStartup = realNow;
    ++frameCount;
  }
};

}  // namespace engine
