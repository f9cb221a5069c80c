#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

// What a suspended routine is waiting for. The scheduler checks it each frame.
struct RoutineWait {
  enum class Kind { None, NextFrame, ScaledTime, RealTime, Condition, Child };
  Kind kind = Kind::None;
  double until = 0;               // ScaledTime / RealTime: clock value to reach
  float seconds = 0;              // duration asked for; the scheduler turns it into `until`
  std::function<bool()> ready;    // Condition
};

// A coroutine that runs inside the frame loop: `co_await NextFrame()`, `co_await WaitSeconds(1)`,
// `co_await WaitRealSeconds(0.5f)`, `co_await WaitUntil(pred)` or `co_await AnotherRoutine()`.
// It starts suspended; a behaviour hands it to the scheduler with StartRoutine.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::coroutine_handle<promise_type> child;   // a nested routine being awaited
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle(h) {}
  Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, nullptr)) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle = std::exchange(o.handle, nullptr);
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Done() const { return !handle || handle.done(); }
  Handle Release() { return std::exchange(handle, nullptr); }

  // Awaiting a routine runs it as a child; the parent resumes when the child has finished.
  bool await_ready() const noexcept { return Done(); }
  void await_suspend(std::coroutine_handle<promise_type> parent) {
    parent.promise().wait = {RoutineWait::Kind::Child, 0, 0, {}};
    parent.promise().child = Release();
  }
  void await_resume() const noexcept {}

 private:
  void Reset() {
    if (handle) handle.destroy();
    handle = nullptr;
  }
  Handle handle;
};

struct RoutineAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};

inline RoutineAwaiter NextFrame() { return {{RoutineWait::Kind::NextFrame, 0, 0, {}}}; }
inline RoutineAwaiter WaitSeconds(float seconds) { return {{RoutineWait::Kind::ScaledTime, 0, seconds, {}}}; }
inline RoutineAwaiter WaitRealSeconds(float seconds) { return {{RoutineWait::Kind::RealTime, 0, seconds, {}}}; }
inline RoutineAwaiter WaitUntil(std::function<bool()> ready) {
  return {{RoutineWait::Kind::Condition, 0, 0, std::move(ready)}};
}
inline RoutineAwaiter WaitWhile(std::function<bool()> busy) {
  return WaitUntil([busy = std::move(busy)] { return !busy(); });
}

}  // namespace engine
