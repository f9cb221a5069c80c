#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {
class Button;
class Label;
class Node;
class UiImage;
}  // namespace engine

namespace pixeltale {

class AfterStoryPopup;

// The big pictures of one story part as the pages of a book: a solved picture's illustration
// with its title and story, an unsolved one under a cover. Pages turn by buttons and swipes.
class CollectionBook : public engine::Behaviour {
 public:
  engine::Handle<engine::Button> _closeButton;
  engine::Handle<engine::Button> _prevButton;
  engine::Handle<engine::Button> _nextButton;
  // One page per picture of the part, in catalogue order: [0] illustration named by the
  // picture's key, [1] cover.
  engine::Handle<engine::Node> part1;
  engine::Handle<engine::Node> part2;
  engine::Handle<engine::UiImage> _effectImage;
  engine::Handle<engine::Node> pagination;  // one dot per page of the larger part
  engine::Handle<engine::Label> _storyTitleText;
  engine::Handle<engine::Label> _storyBodyText;
  engine::Handle<engine::Label> _pageText;
  engine::Handle<engine::Button> _afterStoryButton;
  engine::Handle<AfterStoryPopup> _afterStoryPopup;
  engine::Handle<engine::UiImage> _fadeImage;
  int currentPage = 0;

  void NextButtonEvent();
  void PrevButtonEvent();
  void CloseButton();
  void AfterStoryButton();

  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kFlashSeconds = 0.2f;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  engine::Node* Pages() const;
  engine::Node* Page(int index) const;
  int PageKey(int index) const;
  void SetPage();
  void Turn(int step);
  void SetIllustration(int index, bool bRunning);
  bool bLeaving = false;
};

}  // namespace pixeltale
