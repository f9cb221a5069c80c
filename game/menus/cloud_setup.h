#pragma once

#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "game/services/cloud_choice.h"
#include "game/ui/localized_text.h"

namespace engine {
class Button;
class Label;
class Node;
class TextField;
class Toggle;
}  // namespace engine

namespace pixeltale {

// The options' page where the player chooses where the cloud copy of their progress is kept: a
// folder that a sync client already syncs, or a WebDAV server with its user and password. Saving
// stores the choice, installs the provider it names and hands over to the sign-in; turning it
// off goes back to playing as a guest.
class CloudSetup : public engine::Behaviour {
 public:
  engine::Handle<engine::Toggle> folderToggle;
  engine::Handle<engine::Toggle> serverToggle;
  // The rows of each place, shown while its toggle is on.
  engine::Handle<engine::Node> folderRows;
  engine::Handle<engine::Node> serverRows;
  engine::Handle<engine::TextField> folderField;
  engine::Handle<engine::TextField> addressField;
  engine::Handle<engine::TextField> userField;
  engine::Handle<engine::TextField> passwordField;
  engine::Handle<engine::Label> status;
  engine::Handle<engine::Button> saveButton;
  engine::Handle<engine::Button> offButton;

  // Signs in to the place just stored and answers whether that worked.
  std::function<void(std::function<void(bool bSignedIn)>)> signIn;
  // The player is a guest again.
  std::function<void()> turnedOff;

  // Fills the page from the stored settings; the password is never shown again.
  void Show();
  void SaveButton();
  void OffButton();
  CloudChoice Entered() const;

 protected:
  void OnStart() override;

 private:
  void ShowPlace(CloudChoice::Place place);
  void Tell(const LocalizedText& text);
  void SetBusy(bool bBusy);

  bool bBound = false;
};

// The sentence that tells the player what is wrong with what they entered.
const LocalizedText& CloudProblemText(CloudChoiceProblem problem);

}  // namespace pixeltale
