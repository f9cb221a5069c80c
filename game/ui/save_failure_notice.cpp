#include "game/ui/save_failure_notice.h"

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "game/state/save_failures.h"

namespace pixeltale {

void SaveFailureNotice::SetContentBuilder(ContentBuilder builder) { contentBuilder = std::move(builder); }

void SaveFailureNotice::OnSingletonCreate() {
  // Failures of earlier runs in the same process (tests) are theirs to report.
  failuresBefore = SaveFailures(GetWorld());
}

void SaveFailureNotice::OnUpdate() {
  if (bShown || SaveFailures(GetWorld()) <= failuresBefore) return;
  bShown = true;
  StartRoutine(Show());
}

engine::Routine SaveFailureNotice::Show() {
  if (!notice && contentBuilder) contentBuilder(*this);
  if (!notice || !fade) {
    engine::Log::Warning("save failure notice: no content to show");
    co_return;
  }
  fade->alpha = 0;
  notice->SetActive(true);
  FadeTo(1, kFadeInSeconds);
  co_await engine::WaitRealSeconds(kFadeInSeconds + kShownSeconds);
  FadeTo(0, kFadeOutSeconds);
  co_await engine::WaitRealSeconds(kFadeOutSeconds);
  if (notice) notice->SetActive(false);
}

void SaveFailureNotice::FadeTo(float alpha, float seconds) {
  engine::Handle<engine::CanvasGroup> group = fade;
  float from = fade->alpha;
  GetWorld()
      .GetTweens()
      .Progress(*fade, seconds,
                [group, from, alpha](float t) {
                  if (group) group->alpha = from + (alpha - from) * t;
                })
      .SetUnscaled();
}

}  // namespace pixeltale
