#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/input/key_repeat.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Label;
class UiGraphic;

// A one-line box the player types into. Pressing it starts editing (it becomes the event
// system's selected element); pressing anything else ends it. While editing it takes the
// typed text, Backspace removes the last character (held, it goes on removing them), Return
// ends editing with `onSubmit` and Tab hands editing to `next`. Text longer than the box shows
// its end, where the caret is.
class TextField : public Selectable {
 public:
  Handle<Label> textLabel;
  // Shown instead of the text while it is empty.
  Handle<Label> placeholder;
  // A thin bar after the last character, blinking while editing.
  Handle<UiGraphic> caret;
  Handle<TextField> next;
  // Shows a dot for every character (passwords); the text itself is kept as typed.
  bool bSecret = false;
  // Characters (code points) the text may hold; typing past it is ignored.
  int maxLength = 256;
  std::function<void(const std::string&)> onSubmit;
  std::function<void(const std::string&)> onChanged;

  const std::string& Text() const { return text; }
  void SetText(const std::string& value);
  bool IsEditing() const { return bEditing; }
  void StartEditing();

  void OnSelect() override;
  void OnDeselect() override;

  static constexpr float kBlinkSeconds = 0.53f;

 protected:
  void OnUpdate() override;

 private:
  void TakeTyping();
  void Show();
  void PlaceCaret();

  std::string text;
  bool bEditing = false;
  double editingSince = 0;
  // The keys of the frame that started editing belong to whatever started it (the Tab that
  // handed editing over, the Return of another box).
  uint64_t editingFrame = 0;
  KeyRepeat erase{Key::Backspace};
};

// The text without its last UTF-8 character; empty stays empty.
std::string WithoutLastCharacter(const std::string& utf8);
// The number of code points in UTF-8 text (a stray continuation byte counts as one).
int CharacterCount(const std::string& utf8);

}  // namespace engine
