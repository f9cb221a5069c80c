#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {
class Label;
}

namespace pixeltale {

// A text of the interface in each of the seven languages.
struct LocalizedText {
  const char* en = "";
  const char* fr = "";
  const char* de = "";
  const char* ja = "";
  const char* ko = "";
  const char* ru = "";
  const char* es = "";

  // The text for a language code; English for a code outside the seven.
  std::string For(int language) const;
};

// Keeps a label in the current interface language, also when the language changes while the
// label is on screen.
class LocalizedLabel : public engine::Behaviour {
 public:
  LocalizedText text;
  engine::Handle<engine::Label> label;

  void Refresh();

 protected:
  void OnStart() override { Refresh(); }
  void OnUpdate() override;

 private:
  int shownLanguage = -1;
};

}  // namespace pixeltale
