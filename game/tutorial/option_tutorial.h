#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace pixeltale {

class Popup;

// The first puzzle's walk through the option panel: one page per option row, each showing its
// entry's three parts (a frame round the row, a pointing hand, an explanation card), then a
// closing card. The entries are laid over their rows, wherever the panel puts them.
class OptionTutorial : public engine::Behaviour {
 public:
  engine::Handle<Popup> options;
  // One per option explained; children [0], [1], [2] show on that entry's page only, and [2]
  // carries a popup.
  std::vector<engine::Handle<engine::Node>> toggles;
  // The panel row each entry explains, in the same order.
  std::vector<engine::Handle<engine::Node>> rows;
  engine::Handle<engine::Button> prevButton;
  engine::Handle<engine::Button> nextButton;
  // Holds the two buttons; it goes level with the shown entry's card, which may be anywhere.
  engine::Handle<engine::Node> pager;
  engine::Handle<Popup> cancelTuto;
  // A tutorial that waits for this one: shown once this one ends, however it ends.
  engine::Handle<engine::Node> followedBy;
  int curPage = 0;

  static constexpr float kFirstPageDelay = 0.5f;

  void PrevButton();
  void NextButton();
  // Ends the tutorial and closes the panel it opened, so the panel and its button agree.
  void CloseButton();
  int PageCount() const { return static_cast<int>(toggles.size()); }

 protected:
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  void ShowPage(int page);
  void PlaceEntry();
  bool bShown = false;
};

// Shows `panel` now, or once the option tutorial on `optionTutorial` has ended if that one is
// running: the first-play tutorials take turns, never covering each other.
void ShowAfterOptionTutorial(engine::Node* optionTutorial, engine::Node& panel);

}  // namespace pixeltale
