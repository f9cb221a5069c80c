/*
 * Passes a behaviour's routines and delayed calls on to its world's scheduler, naming the
 * behaviour as their owner so that they can also be ended together.
 */
#include "engine/core/behaviour.h"

#include "engine/core/world.h"

namespace engine {

// Goes through the node, which is null until the component is attached, so none of these methods
// may be called from a constructor.
Scheduler& Behaviour::GetScheduler() const { return GetWorld().GetScheduler(); }

TaskId Behaviour::StartRoutine(Routine routine) { return GetScheduler().StartRoutine(*this, std::move(routine)); }
void Behaviour::StopRoutine(TaskId id) { GetScheduler().StopRoutine(id); }
void Behaviour::StopAllRoutines() { GetScheduler().StopRoutinesOf(*this); }
bool Behaviour::IsRoutineRunning(TaskId id) const { return GetScheduler().IsRoutineRunning(id); }

TaskId Behaviour::CallLater(float seconds, std::function<void()> action) {
  // The flag chooses real time over game time; an interval of -1 means the call does not repeat.
  return GetScheduler().CallLater(*this, seconds, false, -1, std::move(action));
}
TaskId Behaviour::CallLaterRealtime(float seconds, std::function<void()> action) {
  return GetScheduler().CallLater(*this, seconds, true, -1, std::move(action));
}
TaskId Behaviour::CallRepeating(float firstDelay, float interval, std::function<void()> action) {
  return GetScheduler().CallLater(*this, firstDelay, false, interval, std::move(action));
}
void Behaviour::CancelCall(TaskId id) { GetScheduler().CancelCall(id); }
void Behaviour::CancelAllCalls() { GetScheduler().CancelCallsOf(*this); }
bool Behaviour::IsCallPending(TaskId id) const { return GetScheduler().IsCallPending(id); }

}  // namespace engine
