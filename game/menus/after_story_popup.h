#pragma once

#include <string>

#include "engine/core/object.h"
#include "game/ui/popup.h"

namespace engine {
class Label;
}

namespace pixeltale {

// The epilogue of a story chain, over the collection book.
class AfterStoryPopup : public Popup {
 public:
  engine::Handle<engine::Label> _descText;

  void DescString(const std::string& text);
  void CloseButton();
};

}  // namespace pixeltale
