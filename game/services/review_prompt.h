#pragma once

namespace pixeltale {

// The request to rate the game in the store, as the success board asks for it. Until the
// review popup is installed nothing is shown.
class ReviewPrompt {
 public:
  virtual ~ReviewPrompt() = default;

  virtual void Show();

  static ReviewPrompt& Current();
  // nullptr goes back to showing nothing. The prompt must outlive its installation.
  static void Install(ReviewPrompt* prompt);
};

}  // namespace pixeltale
