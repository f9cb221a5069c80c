#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Node;
class UiImage;
class UiRect;
}  // namespace engine

namespace pixeltale {

class HowTo;
class PixelBox;
class PracticeBoardView;

// One rule page of the how-to scene (`Step1` ... `Step12` are its twelve configurations): it
// shows its guides one after the other, checks the player's boxes half a second after every
// change and turns the page when they are right. Hiding the page puts it back to its resting look.
class TutorialStep : public engine::Behaviour {
 public:
  // A circle drawn around a clue, a line from it and a popping number badge.
  struct ClueGuide {
    engine::Handle<engine::UiImage> circleImage;
    engine::Handle<engine::UiImage> lineImage;
    engine::Handle<engine::Node> circleNumberImage;
  };
  // The arrow's fill and anchored position loop from rest to target.
  struct Arrow {
    engine::Handle<engine::UiImage> image;
    float restFill = 0.087f;
    float targetFill = 1;
    engine::Vec2 restPosition;
    engine::Vec2 targetPosition;
  };

  static constexpr float kCheckDelay = 0.5f;

  int step = 1;
  engine::Handle<HowTo> howTo;
  engine::Handle<engine::Node> prevButton;
  engine::Handle<engine::Node> nextButton;  // steps 4 and 9: the page turns by the pager's next button
  // Steps 1 to 4: the text pictures and the resource paths they load from ({0}: language folder).
  std::vector<engine::Handle<engine::UiImage>> textImages;
  std::vector<std::string> textPaths;
  std::vector<engine::Handle<engine::UiImage>> checkImages;
  std::vector<engine::Handle<PixelBox>> boxes;
  // The state of each box that turns the page; empty on pages without an answer.
  std::vector<bool> answer;
  // Boxes selected when the page is shown (already solved cells); they take no touches.
  std::vector<bool> preselected;
  engine::Handle<PracticeBoardView> ingame;
  bool bShowBoard = false;
  std::vector<ClueGuide> guides;
  engine::Handle<engine::Node> blankImage;  // the blank mark: a gap between two numbers
  Arrow arrow;
  bool bBlinkLastBox = false;

  void CheckAnswer();
  bool IsAnswered() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void LoadTexts();
  void SetUpBoard();
  void RunGuides();
  void StartArrow();
  void Rest();

  bool bTextsLoaded = false;
  engine::TaskId pendingCheck = 0;
};

}  // namespace pixeltale
