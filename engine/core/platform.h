#pragma once

namespace engine {

class AudioSink;
class Device;
class Input;
class World;

// The seam to a backend (desktop window, headless runner, later the browser): events, time,
// device facts and presenting a frame. Everything above it is shared by all backends.
class Platform {
 public:
  virtual ~Platform() = default;
  virtual Device& GetDevice() = 0;
  // Feeds the events since the previous frame into input; false once the app should stop.
  virtual bool PumpEvents(Input& input) = 0;
  // Wall-clock seconds since start, and the time step the next frame should advance by.
  virtual double Now() = 0;
  virtual float NextFrameDelta() = 0;
  // Draws the frame that has just run.
  virtual void Present(World&) {}
  // The sound device the players' changes go to; null plays nothing.
  virtual AudioSink* GetAudioSink() { return nullptr; }
};

}  // namespace engine
