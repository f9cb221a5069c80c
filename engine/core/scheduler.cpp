/*
 * Drives coroutines and delayed callbacks from one per-frame call, Tick. A started routine runs at
 * once to its first wait; later Ticks test the innermost wait, resume that coroutine and let a
 * finished child hand control back to its parent in the same frame. Stopping and cancelling just
 * set flags, because the entry may belong to code that is running at that moment. Flagged entries
 * leave the lists at the end of Tick, so its loops can walk them by index.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/node.h"

namespace engine {

namespace {
// A promise holds its child as a bare handle that frees nothing by itself. The child goes first,
// since destroying the parent also destroys the promise that names it.
void DestroyChain(Routine::Handle h) {
  if (!h) return;
  DestroyChain(h.promise().child);
  h.destroy();
}
}  // namespace

Scheduler::~Scheduler() {
  for (auto& e : routines) DestroyChain(e.coroutine);
}

// Takes ownership of the coroutine frame. Returns 0 for an empty routine, otherwise an id, even if
// the routine has already finished.
TaskId Scheduler::StartRoutine(Component& owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return 0;
  TaskId id = nextId++;
  // Storing the current frame number stops this frame's Tick from stepping the routine again:
  // started in frame 10, it resumes in frame 11 at the earliest.
  routines.push_back({id, Handle<Component>(owner), h, clock.frameCount});
  ++runningDepth;
  RunUntilSuspended(h);
  --runningDepth;
  // The vector may have grown while the routine ran; find the entry again by id.
  auto it = std::find_if(routines.begin(), routines.end(), [id](const RoutineEntry& e) { return e.id == id; });
  if (it != routines.end() && it->coroutine.done()) Finish(*it);
  return id;
}

void Scheduler::RunUntilSuspended(Routine::Handle h) {
  for (;;) {
    h.resume();
    auto& promise = h.promise();
    if (promise.error) {
      // The exception is logged and goes no further. If a child threw, its parent carries on as if
      // the child had ended normally.
      try {
        std::rethrow_exception(promise.error);
      } catch (const std::exception& ex) {
        Log::Error("routine ended by exception: ", ex.what());
      } catch (...) {
        Log::Error("routine ended by unknown exception");
      }
      promise.error = nullptr;
      return;
    }
    // Tested before the wait, because a finished coroutine still holds the last wait it asked for.
    if (h.done()) return;
    if (promise.wait.kind != RoutineWait::Kind::Child) {
      Arm(promise.wait);
      return;
    }
    // A child starts at once; the parent goes on in the same frame if the child ends at once.
    RunUntilSuspended(promise.child);
    if (!promise.child.done()) return;
    DestroyChain(promise.child);
    promise.child = nullptr;
  }
}

// Fixes the deadline when the wait begins: at time 4.0, a wait of 1.5 gives 5.5.
void Scheduler::Arm(RoutineWait& wait) const {
  if (wait.kind == RoutineWait::Kind::ScaledTime) wait.until = clock.time + wait.seconds;
  if (wait.kind == RoutineWait::Kind::RealTime) wait.until = clock.unscaledTime + wait.seconds;
}

bool Scheduler::IsReady(Routine::Handle h) const {
  const RoutineWait& wait = h.promise().wait;
  switch (wait.kind) {
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::NextFrame: return true;
    // A small tolerance keeps fixed time steps from overshooting a wait by one frame.
    case RoutineWait::Kind::ScaledTime: return clock.time + 1e-6 >= wait.until;
    case RoutineWait::Kind::RealTime: return clock.unscaledTime + 1e-6 >= wait.until;
    case RoutineWait::Kind::Condition: return !wait.ready || wait.ready();
    case RoutineWait::Kind::Child: return IsReady(h.promise().child);
  }
  return true;
}

// Recurses to the innermost coroutine and resumes it, then unwinds: each parent whose child has
// finished runs on to its own next wait.
void Scheduler::Step(Routine::Handle h) {
  auto& promise = h.promise();
  if (promise.wait.kind != RoutineWait::Kind::Child) {
    RunUntilSuspended(h);
    return;
  }
  Step(promise.child);
  if (!promise.child.done()) return;
  DestroyChain(promise.child);
  promise.child = nullptr;
  RunUntilSuspended(h);
}

// Looks at the node's active state, not at whether the component is enabled. Tick stops the
// routine for good when this fails, so reactivating the node does not revive it.
bool Scheduler::OwnerCanRun(const RoutineEntry& e) const {
  Component* owner = e.owner.Get();
  return owner && !owner->IsDestroying() && owner->GetNode().ActiveInHierarchy();
}

// Leaves the entry in place with a null handle, so indices stay valid until Tick erases it.
void Scheduler::Finish(RoutineEntry& e) {
  if (e.coroutine) DestroyChain(e.coroutine);
  e.coroutine = nullptr;
  e.bStopped = true;
}

void Scheduler::StopRoutine(TaskId id) {
  for (auto& e : routines)
    if (e.id == id) e.bStopped = true;
}

void Scheduler::StopRoutinesOf(const Component& owner) {
  for (auto& e : routines)
    if (e.owner.Get() == &owner) e.bStopped = true;
}

bool Scheduler::IsRoutineRunning(TaskId id) const {
  return std::any_of(routines.begin(), routines.end(),
                     [id](const RoutineEntry& e) { return e.id == id && !e.bStopped; });
}

size_t Scheduler::RoutineCount() const {
  return std::count_if(routines.begin(), routines.end(), [](const RoutineEntry& e) { return !e.bStopped; });
}

TaskId Scheduler::CallLater(Component& owner, float seconds, bool bRealTime, float repeatInterval,
                            std::function<void()> action) {
  TaskId id = nextId++;
  calls.push_back({id, Handle<Component>(owner), Now(bRealTime) + seconds, bRealTime, repeatInterval,
                   std::move(action)});
  return id;
}

void Scheduler::CancelCall(TaskId id) {
  for (auto& c : calls)
    if (c.id == id) c.bCancelled = true;
}

void Scheduler::CancelCallsOf(const Component& owner) {
  for (auto& c : calls)
    if (c.owner.Get() == &owner) c.bCancelled = true;
}

bool Scheduler::IsCallPending(TaskId id) const {
  return std::any_of(calls.begin(), calls.end(), [id](const CallEntry& c) { return c.id == id && !c.bCancelled; });
}

void Scheduler::Tick() {
  // Entries added while ticking wait for the next frame; index loops survive vector growth.
  size_t routineCount = routines.size();
  for (size_t i = 0; i < routineCount; ++i) {
    if (routines[i].bStopped) continue;
    if (!OwnerCanRun(routines[i])) {
      routines[i].bStopped = true;
      continue;
    }
    if (routines[i].lastStepFrame == clock.frameCount) continue;
    Routine::Handle h = routines[i].coroutine;
    if (!IsReady(h)) continue;
    routines[i].lastStepFrame = clock.frameCount;
    ++runningDepth;
    Step(h);
    --runningDepth;
    // Indexed afresh, since Step may have started routines and moved the vector.
    if (h.done()) routines[i].bStopped = true;
  }

  size_t callCount = calls.size();
  for (size_t i = 0; i < callCount; ++i) {
    if (calls[i].bCancelled) continue;
    // Unlike routines, calls still fire while the owner's node is inactive.
    if (!calls[i].owner || calls[i].owner->IsDestroying()) {
      calls[i].bCancelled = true;
      continue;
    }
    if (Now(calls[i].bRealTime) + 1e-6 < calls[i].due) continue;
    // Counting from the old due time avoids drift: due 1.0 with interval 0.5, run at 1.02, is next
    // due at 1.5. The lower bound makes an interval of 0 still move forward.
    if (calls[i].repeatInterval >= 0)
      calls[i].due += std::max(calls[i].repeatInterval, 1e-4f);
    else
      calls[i].bCancelled = true;
    auto action = calls[i].action;  // the call may add entries and move the vector
    action();
  }

  // A depth above zero means a coroutine is still on the call stack, and destroying one that is
  // not suspended is undefined behaviour.
  if (runningDepth == 0) {
    for (auto& e : routines)
      if (e.bStopped && e.coroutine) Finish(e);
    std::erase_if(routines, [](const RoutineEntry& e) { return e.bStopped && !e.coroutine; });
  }
  std::erase_if(calls, [](const CallEntry& c) { return c.bCancelled; });
}

}  // namespace engine
