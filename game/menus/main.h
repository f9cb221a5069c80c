#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/state/normal_award_list.h"
#include "game/ui/localized_text.h"

namespace engine {
class Button;
class Camera;
class Label;
class Node;
class SpriteRenderer;
class UiImage;
class WorldLabel;
}  // namespace engine

namespace pixeltale {

class Popup;

// The hub scene's start: the guest or sign-in choice of the first run, the fade-in, the menu
// music, the award shelf of the normal puzzles, and the way straight back to the stage list
// after a normal puzzle.
class Main : public engine::Behaviour {
 public:
  static constexpr float kStageSelectionX = -10.76f;
  static constexpr const char* kMusic = "Main";

  engine::Handle<engine::UiImage> fadeImage;
  engine::Handle<engine::Node> mainUI;
  engine::Handle<Popup> normalUI;
  engine::Handle<engine::Camera> mainCamera;
  // Three groups "10", "15", "20"; each award holds sprites whose first child is their glow.
  engine::Handle<engine::Node> _normalAward;
  std::string awardEffectTemplate;
  // Per group, a label placed under the group's next award with the clears made towards it.
  std::array<engine::Handle<engine::WorldLabel>, 3> awardProgressTexts;
  engine::Vec2 awardProgressOffset{0, -0.5f};
  engine::Handle<engine::Button> guestButton;
  engine::Handle<engine::Button> loginButton;
  engine::Handle<engine::Label> loadingText;
  // Shown on loadingText while signing in, after a sign-in, and when there is no service.
  LocalizedText signingInText;
  LocalizedText noServiceText;
  // Opens the options on the page where a cloud place is chosen; set where the player can
  // choose one, so that choosing to sign in with no place set yet leads there.
  std::function<void()> openCloudSetup;
  std::string textAsset;  // the normal award list document
  std::vector<NormalAward> _normalAwardListData;

  void SetMain();
  // Rebuilds the shelf from the user data and animates the awards reached since the last call.
  void SetNormalAward();
  void GuestButton();
  void LoginButton();

  static constexpr float kFadeDelay = 0.5f;
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kButtonShrinkSeconds = 0.3f;
  static constexpr float kGlowSeconds = 0.5f;
  static constexpr float kEffectSeconds = 1.5f;
  static constexpr float kNoServiceNoticeSeconds = 2.5f;
  // After the choice has shrunk and the hub's main button has popped in.
  static constexpr float kCloudSetupDelay = 0.6f;

 protected:
  void OnStart() override;

 private:
  void ShowChoice();
  void ShrinkChoice(bool bThenSetMain);
  void AfterSignIn(bool bSuccess);
  void PlayEarn(engine::SpriteRenderer& sprite, float delay);
  void ShowNextAwardProgress(engine::WorldLabel* label, engine::Node* group, int next, const std::string& text);
  void FadeIn();
};

}  // namespace pixeltale
