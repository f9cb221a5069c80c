/*
 * Plays value animations over time and keeps the list of running ones. The runner passes both the
 * real and the scaled frame time to each tween, which picks one, uses up its delay, captures its
 * start value and then applies eased progress until its loops run out. Killing or completing a
 * tween just marks it finished; the runner drops finished tweens after its next pass.
 */
#include "engine/core/tween.h"

#include <algorithm>
#include <cmath>

namespace engine {

Tween::Tween(const Object& target, float seconds, Begin beginAction, Apply applyAction)
    : targetPtr(&target), targetAlive(target.AliveFlag()), duration(seconds),
      begin(std::move(beginAction)), apply(std::move(applyAction)) {}

// The start value is captured before onStart runs, so changes made by that callback do not affect
// it.
void Tween::StartNow() {
  bStarted = true;
  if (begin) begin();
  if (onStart) onStart();
}

// Odd yoyo loops run backwards: loop 1 at t 0.25 eases 0.75. Two yoyo loops therefore finish on
// eased progress 0, back at the start.
void Tween::ApplyAt(int loopIndex, float t) {
  bool reversed = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
  float eased = EaseValue(ease, reversed ? 1 - t : t);
  if (apply) apply(eased, loopType == LoopType::Incremental ? loopIndex : 0);
  if (onUpdate) onUpdate();
}

void Tween::ApplyFinal() {
  // A forever loop completed by hand ends on its end value.
  ApplyAt(loops > 0 ? loops - 1 : 0, 1);
}

void Tween::Advance(float realDelta, float scaledDelta) {
  if (bFinished) return;
  if (!IsTargetAlive()) {
    bFinished = true;
    return;
  }
  float dt = bUnscaled ? realDelta : scaledDelta;
  if (!bStarted) {
    waited += dt;
    if (waited + 1e-6f < delay) return;
    // Time beyond the delay counts as play time: with delay 0.5 and 0.52 waited, 0.02 is played at
    // once.
    dt = waited - delay;
    StartNow();
    // The start callbacks may have killed this tween or destroyed its target.
    if (bFinished || !IsTargetAlive()) return;
  }
  played += dt;
  // Ends at once, even for endless loops, and keeps the divisions below away from zero.
  if (duration <= 0) {
    ApplyFinal();
    bFinished = true;
    if (onComplete) onComplete();
    return;
  }
  // With duration 2 and 3 seconds played this is about 1.5, so loop 1 at t 0.5. The small addition
  // lets rounding just short of a boundary count as reaching it, which can make t slightly
  // negative, hence the clamp below.
  double cycles = played / duration + 1e-6;
  int loopIndex = static_cast<int>(std::floor(cycles));
  if (loops != kForever && loopIndex >= loops) {
    ApplyFinal();
    bFinished = true;
    if (onComplete) onComplete();
    return;
  }
  float t = static_cast<float>(played / duration - loopIndex);
  ApplyAt(loopIndex, std::clamp(t, 0.0f, 1.0f));
}

void Tween::Kill() { bFinished = true; }

void Tween::Complete() {
  if (bFinished) return;
  if (!IsTargetAlive()) {
    bFinished = true;
    return;
  }
  // Applying the end needs the captured start value, so a tween still in its delay is started
  // first.
  if (!bStarted) StartNow();
  ApplyFinal();
  // Set before the callback, so a nested Complete returns early.
  bFinished = true;
  if (onComplete) onComplete();
}

Tween& TweenRunner::Add(std::shared_ptr<Tween> tween) {
  tweens.push_back(std::move(tween));
  return *tweens.back();
}

Tween& TweenRunner::Progress(const Object& target, float duration, std::function<void(float)> applyProgress) {
  return Add(std::make_shared<Tween>(target, duration, nullptr,
                                     [applyProgress](float eased, int) { applyProgress(eased); }));
}

int TweenRunner::Kill(const Object& target) {
  int count = 0;
  for (auto& t : tweens)
    if (t->Target() == &target && t->IsActive()) {
      t->Kill();
      ++count;
    }
  return count;
}

int TweenRunner::Complete(const Object& target) {
  int count = 0;
  // Completion callbacks may start new tweens on the same target; those are left running.
  size_t n = tweens.size();
  for (size_t i = 0; i < n; ++i) {
    auto t = tweens[i];
    if (t->Target() == &target && t->IsActive()) {
      t->Complete();
      ++count;
    }
  }
  return count;
}

bool TweenRunner::IsTweening(const Object& target) const {
  return std::any_of(tweens.begin(), tweens.end(),
                     [&](const auto& t) { return t->Target() == &target && t->IsActive() && t->IsTargetAlive(); });
}

size_t TweenRunner::ActiveCount() const {
  return std::count_if(tweens.begin(), tweens.end(), [](const auto& t) { return t->IsActive(); });
}

void TweenRunner::Advance(const Clock& clock) {
  size_t n = tweens.size();
  for (size_t i = 0; i < n; ++i) {
    auto t = tweens[i];  // keeps it alive through callbacks that add tweens
    t->Advance(clock.unscaledDeltaTime, clock.deltaTime);
  }
  std::erase_if(tweens, [](const auto& t) { return !t->IsActive(); });
}

}  // namespace engine
