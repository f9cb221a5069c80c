#pragma once

#include <string>

#include "engine/core/object.h"
#include "game/services/review_prompt.h"
#include "game/ui/popup.h"

namespace engine {
class Label;
class UiImage;
}  // namespace engine

namespace pixeltale {

// The request to rate the game, with a button to the store page and one back to the game.
class ReviewPopup : public Popup {
 public:
  engine::Handle<engine::Label> context;
  // Faded out as the popup closes.
  engine::Handle<engine::UiImage> image;
  std::string storeAddress;

  void Show();
  void GoButton();
  void ReturnButton();

 protected:
  void OnUpdate() override;

 private:
  bool bClosing = false;
};

// The review request as the success board asks for it: a popup built from the scene content's
// template, leading to the store page the build names. A build without a store page has
// nothing to ask for, so the request is skipped and logged.
class StoreReviewPrompt : public ReviewPrompt {
 public:
  static constexpr const char* kTemplateName = "ReviewPopup";

  void Show() override;
};

}  // namespace pixeltale
