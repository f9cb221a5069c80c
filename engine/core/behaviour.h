#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/scheduler.h"

namespace engine {

// A component that is updated every frame and can run routines and delayed calls. Routines stop
// when the behaviour is destroyed or its node leaves the active hierarchy; delayed calls end
// with the behaviour or when cancelled.
class Behaviour : public Component {
 public:
  TaskId StartRoutine(Routine routine);
  void StopRoutine(TaskId id);
  void StopAllRoutines();
  bool IsRoutineRunning(TaskId id) const;

  TaskId CallLater(float seconds, std::function<void()> action);
  TaskId CallLaterRealtime(float seconds, std::function<void()> action);
  TaskId CallRepeating(float firstDelay, float interval, std::function<void()> action);
  void CancelCall(TaskId id);
  // Cancels every pending delayed call of this behaviour in one go.
  void CancelAllCalls();
  bool IsCallPending(TaskId id) const;

 protected:
  bool WantsUpdate() const override { return true; }

 private:
  Scheduler& GetScheduler() const;
};

}  // namespace engine
