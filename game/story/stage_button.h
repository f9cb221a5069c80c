#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace engine {
class Button;
class Label;
class Toggle;
class Node;
class UiImage;
}  // namespace engine

namespace pixeltale {

class BigMapPopup;
class Chapter;

// The board of one big picture in an episode's panel: a fold toggle that unfolds its card, and
// on the card its progress, or its solved mark, and a press that opens the picture.
class StageButton : public engine::Behaviour {
 public:
  int _imageKey = 0;
  engine::Handle<engine::UiImage> _stateImage;
  engine::Sprite _clearSprite;
  engine::Handle<engine::Label> _progressText;
  engine::Handle<engine::Node> _clearImage1;
  engine::Handle<engine::Node> _clearImage2;
  engine::Handle<engine::Toggle> _foldToggle;
  engine::Handle<engine::Button> _boardImage;  // the card, with a Popup that unfolds it
  engine::Handle<BigMapPopup> _bigMapPopup;
  engine::Handle<Chapter> chapter;  // its panel closes while the picture is open

  void PopupStage();
  void FoldToggle(bool bOn);

  static constexpr float kFoldSeconds = 0.5f;
  static constexpr float kFoldedDegrees = 45;

 protected:
  void OnStart() override;
};

}  // namespace pixeltale
