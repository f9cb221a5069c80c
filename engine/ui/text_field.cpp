/*
 * Edits one line of UTF-8 text while the control holds the event system's selection. The selection
 * callbacks switch editing on and off, updates in between take the keys, and edits go through
 * SetText, which filters, limits, shows and reports them. Code here ends editing by clearing the
 * selection, leaving the flag to OnDeselect.
 */
#include "engine/ui/text_field.h"

#include <cmath>

#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_rect.h"

namespace engine {

namespace {

bool IsContinuationByte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Typed text without the control characters some platforms send along with it.
std::string Printable(const std::string& utf8) {
  std::string kept;
  for (unsigned char c : utf8)
    if (c >= 0x20 && c != 0x7F) kept.push_back(static_cast<char>(c));
  return kept;
}

// At most `count` code points of the text, cut on a character boundary.
std::string FirstCharacters(const std::string& utf8, int count) {
  size_t end = 0;
  for (int taken = 0; end < utf8.size(); ++end) {
    // Only lead bytes reach the counter. With count 2, "héllo" stops at the first l, byte 3, and
    // keeps the three bytes of "hé".
    if (!IsContinuationByte(static_cast<unsigned char>(utf8[end])) && taken++ == count) break;
  }
  return utf8.substr(0, end);
}

}  // namespace

std::string WithoutLastCharacter(const std::string& utf8) {
  // Steps back over continuation bytes to the last lead byte, then drops that too: "aé" is 3
  // bytes, end moves to 2, and 1 byte remains.
  size_t end = utf8.size();
  while (end > 0 && IsContinuationByte(static_cast<unsigned char>(utf8[end - 1]))) --end;
  return utf8.substr(0, end > 0 ? end - 1 : 0);
}

int CharacterCount(const std::string& utf8) {
  int count = 0;
  for (unsigned char c : utf8)
    if (!IsContinuationByte(c)) ++count;
  return count;
}

void TextField::SetText(const std::string& value) {
  // Filtering comes before cutting, so dropped control characters do not use up maxLength.
  std::string kept = FirstCharacters(Printable(value), maxLength);
  if (kept == text) return;
  text = std::move(kept);
  Show();
  if (onChanged) onChanged(text);
}

void TextField::StartEditing() {
  if (IsInteractable()) EventSystem::Of(GetWorld()).SetSelected(&GetNode());
}

void TextField::OnSelect() {
  Selectable::OnSelect();
  bEditing = true;
  editingSince = GetWorld().GetClock().unscaledTime;
  editingFrame = GetWorld().GetClock().frameCount;
  erase.Reset();
  Show();
}

void TextField::OnDeselect() {
  Selectable::OnDeselect();
  bEditing = false;
  Show();
}

void TextField::OnUpdate() {
  Selectable::OnUpdate();
  if (bEditing && !IsInteractable()) EventSystem::Of(GetWorld()).SetSelected(nullptr);
  if (bEditing && GetWorld().GetClock().frameCount != editingFrame) TakeTyping();
  if (UiGraphic* bar = caret.Get()) {
    double since = GetWorld().GetClock().unscaledTime - editingSince;
    // Unscaled time keeps the bar blinking while the game is paused. It is lit for the first half
    // of each 1.06 second cycle: dark at 0.6, lit again at 1.1.
    bool bLit = bEditing && std::fmod(since, 2.0 * kBlinkSeconds) < kBlinkSeconds;
    bar->GetNode().SetActive(bLit);
    if (bLit) PlaceCaret();
  }
}

void TextField::TakeTyping() {
  const Input& input = GetWorld().GetServices().input;
  int erased = erase.Presses(input, GetWorld().GetClock().unscaledDeltaTime);
  if (erased > 0 || !input.TypedText().empty()) {
    std::string edited = text;
    for (int i = 0; i < erased && !edited.empty(); ++i) edited = WithoutLastCharacter(edited);
    // Erasing and typing end in one SetText, so onChanged runs at most once here, and a full box
    // has room for what replaces the erased characters.
    SetText(edited + input.TypedText());
  }
  if (input.KeyDown(Key::Tab) && next) {
    next->StartEditing();
  } else if (input.KeyDown(Key::Return)) {
    // Cleared before the callback, so a selection that onSubmit makes is not undone here.
    EventSystem::Of(GetWorld()).SetSelected(nullptr);
    if (onSubmit) onSubmit(text);
  }
}

void TextField::Show() {
  if (Label* label = textLabel.Get()) {
    if (bSecret) {
      label->text.clear();
      for (int i = CharacterCount(text); i > 0; --i) label->text += "\u25CF";
    } else {
      label->text = text;
    }
    label->bRichText = false;
    label->bWordWrap = false;
  }
  if (Label* hint = placeholder.Get()) hint->GetNode().SetActive(text.empty() && !bEditing);
}

// After the last character; a text wider than its box is shown by its end instead.
void TextField::PlaceCaret() {
  Label* label = textLabel.Get();
  UiRect* barRect = caret ? caret->GetNode().GetComponent<UiRect>() : nullptr;
  UiRect* labelRect = label ? label->GetNode().GetComponent<UiRect>() : nullptr;
  if (!label || !barRect || !labelRect) return;
  float box = labelRect->Size().x;
  float width = label->text.empty() ? 0 : label->Layout().size.x;
  bool bOverflows = width > box;
  label->alignment = bOverflows ? TextAlignment::MiddleRight : TextAlignment::MiddleLeft;
  Vec2 at = labelRect->AnchoredPosition();
  // Takes the label's anchored position as the middle of its box. With the box 200 wide at 0, text
  // 50 wide puts the bar at -47, and text 260 wide puts it at 103, just past the right edge.
  barRect->SetAnchoredPosition({at.x - box / 2 + (bOverflows ? box : width) + 3, at.y});
}

}  // namespace engine
