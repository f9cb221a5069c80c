#pragma once

#include <optional>
#include <string>

#include "engine/core/object.h"
#include "game/ui/popup.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace pixeltale {

class ScrollingText;

enum class TermsDocument { Service, Privacy };

// The shipped text of a document in a language: its title on the first line, then the body.
// English stands in for a language without its own text.
struct TermsText {
  std::string title;
  std::string body;
};
std::optional<TermsText> LoadTermsText(TermsDocument document, int language);

// The terms of service or the privacy policy, read in the game in the interface language. When
// the build names a web page for the document, a button opens it in the browser as well.
class TermsReader : public Popup {
 public:
  engine::Handle<engine::Label> titleText;
  engine::Handle<ScrollingText> bodyView;
  engine::Handle<engine::Button> webButton;

  void Show(TermsDocument document);
  void WebButton();
  void CloseButton();

 private:
  std::string webAddress;
};

}  // namespace pixeltale
