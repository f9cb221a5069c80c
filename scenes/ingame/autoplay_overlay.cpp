#include "scenes/ingame/autoplay_overlay.h"

#include <vector>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/puzzle/ingame.h"
#include "game/ui/custom_button.h"
#include "scenes/common/ui_builders.h"
#include "scenes/ingame/ingame_palette.h"

namespace pixeltale {

namespace {

using engine::Node;
namespace pal = palette;

constexpr engine::Color kFog = engine::Color::FromHex(0x8FB6E033);
constexpr float kStopButtonSide = 150;
constexpr float kRingSide = 190;
constexpr float kRingThickness = 14;  // in the ring sprite's pixels, drawn at kRingSide

// While the demonstration plays the overlay puts away the undo and redo buttons, which stand
// where its stop button comes up, and shows the controls it shields as out of use (their
// disabled tint), so that nothing beneath looks pressable; it gives both back as they were.
class UnderOverlay : public engine::Component {
 public:
  std::vector<engine::Handle<Node>> hidden;
  std::vector<engine::Handle<engine::CanvasGroup>> disabled;

 protected:
  void OnEnable() override {
    bWasActive.clear();
    for (auto& control : hidden) {
      bWasActive.push_back(control && control->ActiveSelf());
      if (control) control->SetActive(false);
    }
    for (auto& group : disabled)
      if (group) group->bInteractable = false;
  }
  void OnDisable() override {
    for (size_t i = 0; i < hidden.size() && i < bWasActive.size(); ++i)
      if (hidden[i] && bWasActive[i]) hidden[i]->SetActive(true);
    for (auto& group : disabled)
      if (group) group->bInteractable = true;
  }

 private:
  std::vector<bool> bWasActive;
};

void BuildHintBadge(Node& hintButton, Ingame& ingame) {
  if (Node* word = hintButton.Find("HintLabel"))
    if (auto* rect = word->GetComponent<engine::UiRect>()) rect->SetAnchoredPosition({0, -6});
  Node& badge = hintButton.CreateChild("HintCount");
  ui::AddRect(badge, {1, 1}, {-14, -14}, {62, 62});
  auto& disc = ui::AddImage(badge, engine::ShapeSprites::Circle(128).image, pal::kAccent);
  disc.bRaycastTarget = false;
  Node& text = badge.CreateChild("Text");
  ui::AddRect(text, {0.5f, 0.5f}, {0, 1}, {62, 62});
  auto& count = ui::AddLabel(text, "", 36, engine::Color::White());
  count.bRaycastTarget = false;
  // The badge greys with the button out of use; its number stays white to be read.
  if (auto* button = hintButton.GetComponent<CustomButton>()) button->targetGraphics.emplace_back(&disc);
  ingame.hintText = &count;
  ingame.ShowHintCount();
}

void BuildStopButton(Node& overlay, Ingame& ingame) {
  Node& button = overlay.CreateChild("AutoPlayStopButton");
  // Bottom centre, at the height of the pen toggles it covers while the demonstration plays.
  ingame.autoPlayStopButton = &ui::AddRect(button, {0.5f, 0}, {0, 150}, {kStopButtonSide, kStopButtonSide});
  ui::AddImage(button, engine::ShapeSprites::Circle(256).image, pal::kButton);
  button.AddComponent<engine::Button>().onClick.AddListener([&ingame] { ingame.AutoPlayStopButtonEvent(); });

  Node& track = button.CreateChild("RingTrack");
  ui::AddRect(track, {0.5f, 0.5f}, {0, 0}, {kRingSide, kRingSide});
  auto ring = engine::ShapeSprites::Ring(256, kRingThickness * 256 / kRingSide).image;
  ui::AddImage(track, ring, engine::Color::White().WithAlpha(0.7f)).bRaycastTarget = false;
  Node& progress = button.CreateChild("AutoPlayRing");
  ui::AddRect(progress, {0.5f, 0.5f}, {0, 0}, {kRingSide, kRingSide});
  auto& fill = ui::AddImage(progress, ring, pal::kAccent);
  fill.bRaycastTarget = false;
  fill.type = engine::ImageType::Filled;
  fill.fillMethod = engine::FillMethod::Radial360;
  fill.fillOrigin = engine::FillOrigin::Top;
  fill.bFillClockwise = true;
  fill.fillAmount = 0;
  ingame.autoPlayRingImage = &fill;

  Node& icon = button.CreateChild("Icon");
  ui::AddRect(icon, {0.5f, 0.5f}, {0, 0}, {50, 50});
  ui::AddImage(icon, engine::ShapeSprites::RoundedRect(64, 64, 10).sprite.image, pal::kButtonIcon).bRaycastTarget =
      false;
}

}  // namespace

void BuildAutoPlayOverlay(Node& safeArea, Ingame& ingame) {
  if (Node* hintButton = safeArea.Find("HintButton")) {
    hintButton->GetComponent<engine::Button>()->onClick.AddListener([&ingame] { ingame.HintButtonEvent(); });
    BuildHintBadge(*hintButton, ingame);
  } else {
    engine::Log::Error("the puzzle scene has no HintButton; hints cannot be asked for");
  }

  Node& overlay = safeArea.CreateChild("AutoPlayMask");
  ui::AddRect(overlay, {0.5f, 0.5f}, {0, 0}, {10, 10}).Stretch();
  ingame.autoPlayMask = &overlay.AddComponent<engine::CanvasGroup>();
  // Clear but opaque to touches: while the demonstration plays only its stop button answers, not
  // the pens, the hint or the back button beneath.
  Node& shield = overlay.CreateChild("Shield");
  shield.AddComponent<engine::UiRect>().Stretch();
  shield.AddComponent<engine::UiImage>().color = engine::Color::White().WithAlpha(0);

  // A soft blue haze: the board stays readable while it is plainly not the player's turn.
  Node& fog = overlay.CreateChild("Fog");
  ingame.autoPlayFog = &ui::AddRect(fog, {0.5f, 0.5f}, {0, 0}, {900, 900});
  auto haze = engine::ShapeSprites::SoftRoundedRect(256, 256, 40, 48);
  auto& fogImage = ui::AddImage(fog, haze.sprite.image, kFog);
  fogImage.type = engine::ImageType::Sliced;
  fogImage.border = haze.border;

  BuildStopButton(overlay, ingame);
  overlay.SetActive(false);
  auto& under = overlay.AddComponent<UnderOverlay>();
  for (const char* name : {"UndoButton", "RedoButton"})
    if (Node* control = safeArea.Find(name)) under.hidden.emplace_back(*control);
  for (const char* name : {"BackButton", "HintButton", "FillPen", "CrossPen", "ControlPad"})
    if (Node* control = safeArea.Find(name)) {
      auto* group = control->GetComponent<engine::CanvasGroup>();
      under.disabled.emplace_back(group ? group : &control->AddComponent<engine::CanvasGroup>());
    }
}

}  // namespace pixeltale
