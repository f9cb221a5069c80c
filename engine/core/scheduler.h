/*
 * Declares the scheduler that owns started coroutine frames and pending callbacks, each tied to an
 * owner through a handle. Code starts or queues work and keeps the returned id to stop or query
 * it, while Tick moves everything forward against a shared clock. Ids for routines and calls come
 * from one counter.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class Component;
using TaskId = uint64_t;

// Runs the routines and delayed calls of every behaviour, once per frame after the updates.
class Scheduler {
 public:
  // Keeps a reference, so the clock must outlive the scheduler.
  explicit Scheduler(const Clock& frameClock) : clock(frameClock) {}
  ~Scheduler();
  // A copy would destroy the same coroutine frames twice.
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Runs the routine at once up to its first wait, as a routine started from code expects.
  TaskId StartRoutine(Component& owner, Routine routine);
  void StopRoutine(TaskId id);
  void StopRoutinesOf(const Component& owner);
  bool IsRoutineRunning(TaskId id) const;

  TaskId CallLater(Component& owner, float seconds, bool bRealTime, float repeatInterval,
                   std::function<void()> action);
  void CancelCall(TaskId id);
  void CancelCallsOf(const Component& owner);
  bool IsCallPending(TaskId id) const;

  void Tick();
  size_t RoutineCount() const;
  // Includes cancelled calls until the next Tick removes them.
  size_t CallCount() const { return calls.size(); }

 private:
  struct RoutineEntry {
    TaskId id;
    Handle<Component> owner;
    // Owned by this entry; null once the frame has been destroyed.
    Routine::Handle coroutine;
    uint64_t lastStepFrame;
    bool bStopped = false;
  };
  struct CallEntry {
    TaskId id;
    Handle<Component> owner;
    double due;
    bool bRealTime;
    float repeatInterval;  // < 0: once
    std::function<void()> action;
    bool bCancelled = false;
  };

  void RunUntilSuspended(Routine::Handle h);
  void Arm(RoutineWait& wait) const;
  bool IsReady(Routine::Handle h) const;
  void Step(Routine::Handle h);
  bool OwnerCanRun(const RoutineEntry& e) const;
  void Finish(RoutineEntry& e);
  double Now(bool bRealTime) const { return bRealTime ? clock.unscaledTime : clock.time; }

  const Clock& clock;
  // Starts at 1 because StartRoutine returns 0 for an empty routine.
  TaskId nextId = 1;
  std::vector<RoutineEntry> routines;
  std::vector<CallEntry> calls;
  int runningDepth = 0;
};

}  // namespace engine
