#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/ease.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };

// One running animation of a value. Configure it with the chainable setters right after
// creating it; it starts on the next frame after its delay and captures its start value then.
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  static constexpr int kForever = -1;

  Tween& SetEase(Ease value) { ease = value; return *this; }
  Tween& SetDelay(float seconds) { delay = seconds; return *this; }
  // loops = how many times the animation plays in all; kForever never ends by itself.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart) { loops = count; loopType = type; return *this; }
  Tween& SetUnscaled(bool value = true) { bUnscaled = value; return *this; }
  Tween& OnStart(std::function<void()> action) { onStart = std::move(action); return *this; }
  Tween& OnUpdate(std::function<void()> action) { onUpdate = std::move(action); return *this; }
  Tween& OnComplete(std::function<void()> action) { onComplete = std::move(action); return *this; }

  // Stops where it stands (no callbacks), or jumps to the end and runs the completion callback.
  void Kill();
  void Complete();
  bool IsActive() const { return !bFinished; }
  bool IsStarted() const { return bStarted; }
  float Duration() const { return duration; }
  const Object* Target() const { return targetPtr; }
  std::weak_ptr<Tween> Weak() { return weak_from_this(); }

  // For the runner and the typed factories.
  using Begin = std::function<void()>;
  // increments counts the finished loops of an incremental tween (0 for other loop types).
  using Apply = std::function<void(float eased, int increments)>;
  Tween(const Object& target, float seconds, Begin begin, Apply apply);
  void Advance(float realDelta, float scaledDelta);
  bool IsTargetAlive() const {
    auto flag = targetAlive.lock();
    return flag && *flag;
  }

 private:
  void StartNow();
  void ApplyAt(int loopIndex, float t);
  void ApplyFinal();

  const Object* targetPtr;
  std::weak_ptr<bool> targetAlive;
  float duration;
  float delay = 0;
  Ease ease = kDefaultEase;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool bUnscaled = false;
  Begin begin;
  Apply apply;
  std::function<void()> onStart, onUpdate, onComplete;
  float waited = 0;
  double played = 0;
  bool bStarted = false;
  bool bFinished = false;
};

// Advances every tween once per frame and answers "what runs on this target".
class TweenRunner {
 public:
  template <typename T>
  Tween& To(const Object& target, std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    struct Range { T from{}; T to{}; };
    auto range = std::make_shared<Range>();
    return Add(std::make_shared<Tween>(
        target, duration, [range, get, end] { range->from = get(); range->to = end; },
        [range, set](float eased, int increments) {
          T step = range->to - range->from;
          T from = range->from + step * static_cast<float>(increments);
          set(Lerp(from, from + step, eased));
        }));
  }
  // A tween over eased progress 0..1, for values that are not a simple lerp (text typing, ...).
  Tween& Progress(const Object& target, float duration, std::function<void(float)> apply);

  int Kill(const Object& target);
  int Complete(const Object& target);
  bool IsTweening(const Object& target) const;
  void Advance(const Clock& clock);
  size_t ActiveCount() const;

 private:
  Tween& Add(std::shared_ptr<Tween> tween);
  std::vector<std::shared_ptr<Tween>> tweens;
};

}  // namespace engine
