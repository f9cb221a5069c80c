/*
 * Polls two counters on each update and shows a card when one has passed the value noted at
 * creation. Show is a routine that fills the card, fades it in, waits and fades it out, and
 * bShowing holds the other message back meanwhile.
 */
#include "game/ui/save_failure_notice.h"

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "game/state/save_failures.h"
#include "game/state/user_database.h"

namespace pixeltale {

void SaveFailureNotice::SetContentBuilder(ContentBuilder builder) { contentBuilder = std::move(builder); }

void SaveFailureNotice::OnSingletonCreate() {
  // Failures of earlier runs in the same process (tests) are theirs to report.
  failuresBefore = SaveFailures(GetWorld());
  rejectionsBefore = UserDatabase::RejectedCloudCopies();
}

// One card at a time; a second thing to tell waits for the first card to go.
void SaveFailureNotice::OnUpdate() {
  if (bShowing) return;
  if (!bShown && SaveFailures(GetWorld()) > failuresBefore) {
    // Set before the routine starts, so later updates cannot start the same message again, even if
    // it finds no content.
    bShown = true;
    StartRoutine(Show(&saveFailed));
  } else if (!bCloudShown && UserDatabase::RejectedCloudCopies() > rejectionsBefore) {
    bCloudShown = true;
    StartRoutine(Show(&cloudCopyRejected));
  }
}

engine::Routine SaveFailureNotice::Show(const Message* message) {
  if (!notice && contentBuilder) contentBuilder(*this);
  // Leaving here keeps bShowing false, so the other message is not held back.
  if (!notice || !fade) {
    engine::Log::Warning("save failure notice: no content to show");
    co_return;
  }
  bShowing = true;
  // The labels follow only language changes by themselves, so a new text needs the Refresh call.
  for (auto [label, text] : {std::pair{title.Get(), &message->title}, std::pair{advice.Get(), &message->advice}})
    if (label) {
      label->text = *text;
      label->Refresh();
    }
  fade->alpha = 0;
  notice->SetActive(true);
  FadeTo(1, kFadeInSeconds);
  // The wait includes the fade-in, so the fade-out begins after 4.3 seconds. Both waits use real
  // time to match the unscaled fades.
  co_await engine::WaitRealSeconds(kFadeInSeconds + kShownSeconds);
  FadeTo(0, kFadeOutSeconds);
  co_await engine::WaitRealSeconds(kFadeOutSeconds);
  if (notice) notice->SetActive(false);
  bShowing = false;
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
