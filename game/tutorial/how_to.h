#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace pixeltale {

// The how-to scene's pager over the rule pages; exactly one page is active.
class HowTo : public engine::Behaviour {
 public:
  std::vector<engine::Handle<engine::Node>> steps;
  engine::Handle<engine::Button> prevButton;
  engine::Handle<engine::Button> nextButton;
  engine::Handle<engine::Button> closeButton;
  int curPage = 0;
  // Language code to the folder of the pages' text pictures.
  std::map<int, std::string> languageDirectory{{23, "kr"}, {10, "en"}, {22, "jp"}, {15, "de"},
                                               {14, "fr"}, {34, "es"}, {30, "ru"}};

  void Next();
  void NextButton();
  void PrevButton();
  void CloseBotton();
  void Close();
  // The text picture folder of the interface language (English when the code is unknown).
  std::string LanguageFolder() const;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void ShowPage();
};

}  // namespace pixeltale
