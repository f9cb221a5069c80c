#pragma once

#include <functional>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/singleton.h"
#include "game/ui/localized_text.h"

namespace engine {
class CanvasGroup;
}

namespace pixeltale {

// Tells the player, once a run each and over whatever scene is showing, that progress cannot be
// saved (the first save of the settings or of the progress that fails after the notice exists)
// and that a cloud copy could not be read, so the progress on this device was kept as it is.
// The card shows for a few seconds and takes no touches, so play goes on underneath.
class SaveFailureNotice : public engine::Singleton<SaveFailureNotice> {
 public:
  // Builds the notice's objects under the manager's node and assigns `notice` and `fade`. The
  // scene content installs it; it runs only when the notice is first needed.
  using ContentBuilder = std::function<void(SaveFailureNotice&)>;
  static void SetContentBuilder(ContentBuilder builder);

  static constexpr float kFadeInSeconds = 0.3f;
  static constexpr float kShownSeconds = 4;
  static constexpr float kFadeOutSeconds = 0.6f;

  struct Message {
    LocalizedText title;
    LocalizedText advice;
  };

  // The content's root, inactive while hidden, and the group that fades it.
  engine::Handle<engine::Node> notice;
  engine::Handle<engine::CanvasGroup> fade;
  // The card's two lines and what they say for each thing told.
  engine::Handle<LocalizedLabel> title;
  engine::Handle<LocalizedLabel> advice;
  Message saveFailed;
  Message cloudCopyRejected;

  bool WasShown() const { return bShown; }
  bool WasCloudCopyRejectionShown() const { return bCloudShown; }

 protected:
  void OnSingletonCreate() override;
  void OnUpdate() override;

 private:
  engine::Routine Show(const Message* message);
  void FadeTo(float alpha, float seconds);

  static inline ContentBuilder contentBuilder;

  int failuresBefore = 0;
  int rejectionsBefore = 0;
  bool bShown = false;
  bool bCloudShown = false;
  bool bShowing = false;
};

}  // namespace pixeltale
