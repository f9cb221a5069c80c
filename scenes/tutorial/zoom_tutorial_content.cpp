/*
 * Builds a hidden card that teaches pinching, panning and holding with a small animated board.
 * BuildZoomTutorial makes the nodes, and an animator on the root then drives them: an intro scales
 * the card in, after which the state matching the integer "Step" loops. The clips reach the nodes
 * by paths of names from the root, so a node renamed here must be renamed in StepClip too. The
 * next button advances the OptionZoom component, and the close button merely deactivates the root,
 * so the card can be shown again.
 */
#include "scenes/tutorial/zoom_tutorial_content.h"

#include <memory>
#include <string>

#include "engine/core/node.h"
#include "engine/render/animation_clip.h"
#include "engine/render/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/puzzle/ingame.h"
#include "game/services/sound_manager.h"
#include "game/tutorial/option_zoom.h"
#include "game/tutorial/zoom_card_placer.h"
#include "game/ui/animator_initializer.h"
#include "scenes/common/procedural_images.h"
#include "scenes/common/ui_builders.h"
#include "scenes/main/menu_widgets.h"
#include "scenes/menus/menu_widgets.h"
#include "scenes/tutorial/option_tutorial_texts.h"

namespace pixeltale {

namespace {

using engine::Color;
using engine::Keyframe;
using engine::Node;
using engine::Vec2;
using engine::Vec3;

constexpr Vec2 kCardSize{920, 250};
constexpr float kLoopSeconds = 1.8f;
// Indexed by step, in the same order as the cases of StepClip, the nodes Step0 to Step2 and the
// texts in kZoomSteps.
const char* const kStepStates[] = {"Pinch", "Pan", "Hold"};

engine::UiImage& Picture(Node& parent, const char* name, Vec2 position, Vec2 size, const engine::Sprite& sprite,
                         Color color) {
  Node& node = parent.CreateChild(name);
  ui::AddRect(node, {0.5f, 0.5f}, position, size);
  auto& image = menu_ui::AddPicture(node, sprite, color);
  // Lets a sprite stretch to the given size; the grid lines draw a square sprite at 4 by 150.
  image.bPreserveAspect = false;
  image.bRaycastTarget = false;
  return image;
}

// A small board with a finger or two on it, moved by the step's clip.
void BuildArt(Node& card) {
  Node& art = card.CreateChild("Art");
  ui::AddRect(art, {0, 0.5f}, {140, 0}, {200, 200});
  auto board = engine::ShapeSprites::RoundedRect(64, 64, 10);
  Node& grid = Picture(art, "Board", {0, 0}, {150, 150}, board.sprite, menus::kQuiet).GetNode();
  // Lines at -37.5, 0 and 37.5 cut the 150 wide board into four by four cells. They are children
  // of the board, so they move and scale with it.
  for (int i = -1; i <= 1; ++i) {
    Picture(grid, "Column", {i * 37.5f, 0}, {4, 150}, board.sprite, Color::White());
    Picture(grid, "Row", {0, i * 37.5f}, {150, 4}, board.sprite, Color::White());
  }
  Picture(art, "Ring", {0, 0}, {110, 110}, engine::ShapeSprites::Ring(96, 10), menus::kAccent.WithAlpha(0.7f));
  for (const char* finger : {"FingerA", "FingerB"})
    Picture(art, finger, {0, 0}, {46, 46}, engine::ShapeSprites::Circle(64), menus::kAccent.WithAlpha(0.9f));
}

// The card lies flat, so z stays 0.
Keyframe<Vec3> At(float time, Vec2 position, engine::Ease ease = engine::Ease::InOutSine) {
  return {time, {position, 0}, ease};
}

// Keeps z at 1, as the pictures grow only in the plane.
Keyframe<Vec3> Scaled(float time, float scale) { return {time, {scale, scale, 1}, engine::Ease::InOutSine}; }

// The clips share their nodes, so each one states which step text, finger and ring are visible
// instead of trusting what the clip before it left.
std::shared_ptr<engine::AnimationClip> StepClip(int step) {
  auto clip = std::make_shared<engine::AnimationClip>(kLoopSeconds, true);
  const float t = kLoopSeconds;
  for (int k = 0; k < 3; ++k) clip->Active("Card/Step" + std::to_string(k), {{0, k == step}});
  // The last step has nothing to advance to, so its clip hides the button.
  clip->Active("Card/ZoomNext", {{0, step < OptionZoom::kLastStep}});
  clip->Active("Card/Art/FingerB", {{0, step == 0}});
  clip->Active("Card/Art/Ring", {{0, step == 2}});
  switch (step) {
    case 0:
      // The fingers part along the diagonal from 22 to 66 off centre while the board grows from
      // 0.8 to 1.2. Repeating the last value at the end holds the pose for 0.7 seconds before the
      // loop restarts.
      clip->Position("Card/Art/FingerA", {At(0, {-22, -22}), At(1.1f, {-66, -66}), At(t, {-66, -66})});
      clip->Position("Card/Art/FingerB", {At(0, {22, 22}), At(1.1f, {66, 66}), At(t, {66, 66})});
      clip->Scale("Card/Art/Board", {Scaled(0, 0.8f), Scaled(1.1f, 1.2f), Scaled(t, 1.2f)});
      break;
    case 1:
      clip->Position("Card/Art/FingerA", {At(0, {-40, 0}), At(1.1f, {40, 0}), At(t, {40, 0})});
      clip->Position("Card/Art/Board", {At(0, {-30, 0}), At(1.1f, {30, 0}), At(t, {30, 0})});
      // Stays at the size the pinch ended with, so the board still looks zoomed while it is
      // dragged.
      clip->Scale("Card/Art/Board", {Scaled(0, 1.2f)});
      break;
    default:
      clip->Position("Card/Art/FingerA", {At(0, {0, 0})});
      // The pan clip leaves the board up to 30 off to the side, so it is put back under the
      // resting finger.
      clip->Position("Card/Art/Board", {At(0, {0, 0})});
      clip->Scale("Card/Art/Board", {Scaled(0, 1.2f)});
      // The ring fills out in 0.9 seconds and stays full for the other 0.9, picturing the wait
      // before marking starts.
      clip->Scale("Card/Art/Ring", {Scaled(0, 0.3f), Scaled(0.9f, 1), Scaled(t, 1)});
      break;
  }
  return clip;
}

// The card springs in each time it is shown, then plays the step it is at.
void BuildAnimator(Node& root, OptionZoom& zoom) {
  auto& animator = root.AddComponent<engine::Animator>();
  // Where a showing starts, so that the reset trigger always finds a state to leave.
  animator.AddState("Rest", std::make_shared<engine::AnimationClip>());
  // OutBack overshoots full size a little before settling, which gives the spring.
  auto intro = std::make_shared<engine::AnimationClip>(0.35f);
  intro->Scale("Card", {{0, {0.6f, 0.6f, 1}, engine::Ease::OutBack}, {0.35f, {1, 1, 1}}});
  animator.AddState("Intro", intro);
  for (int step = 0; step < 3; ++step) animator.AddState(kStepStates[step], StepClip(step));
  // Reachable from any state, so a new showing can start over wherever the last one stopped.
  animator.AddTransitionFromAny("Intro").OnTrigger("Init");
  for (int step = 0; step < 3; ++step) {
    // When the intro ends, "Step" picks the state, so a card shown with Step at 1 goes straight to
    // "Pan".
    animator.AddTransition("Intro", kStepStates[step]).AfterExitTime().WhenInteger("Step", engine::IntCompare::Equal, step);
    // Steps lead forward only: 0 to 1 or 2, and 1 to 2. Going back takes the "Init" trigger and
    // the intro.
    for (int later = step + 1; later < 3; ++later)
      animator.AddTransition(kStepStates[step], kStepStates[later]).WhenInteger("Step", engine::IntCompare::Equal, later);
  }
  root.AddComponent<AnimatorInitializer>();
  zoom.animator = &animator;
}

}  // namespace

// The root carries the logic, placer and animator, while the card below it is what the intro
// scales. The two are kept apart so that scaling does not disturb the rect being placed.
Node& BuildZoomTutorial(Node& safeArea, Ingame& ingame) {
  Node& root = safeArea.CreateChild("ZoomTutorial");
  // Where the card goes until its placer has seen the board.
  ui::AddRect(root, {0.5f, 1}, {0, -340}, kCardSize);
  auto& zoom = root.AddComponent<OptionZoom>();
  root.AddComponent<ZoomCardPlacer>().ingame = &ingame;
  Node& card = root.CreateChild("Card");
  card.AddComponent<engine::UiRect>().Stretch();
  // Anything added to the card must give up its raycasts likewise, or it would swallow the gesture
  // being practised.
  ui::AddPanel(card, Color::White().WithAlpha(0.94f)).bRaycastTarget = false;
  BuildArt(card);
  for (int step = 0; step < 3; ++step) {
    Node& text = card.CreateChild("Step" + std::to_string(step));
    ui::AddRect(text, {0.5f, 0.5f}, {80, 0}, {520, 200});
    engine::Label& label = menus::AddLocalizedLabel(text, option_tutorial_texts::kZoomSteps[step], 40, menus::kInk);
    label.bRaycastTarget = false;
    // Shows the first text until a step's clip takes over these same nodes.
    text.SetActive(step == 0);
  }
  engine::Handle<OptionZoom> self(zoom);
  menus::MakeRoundButton(card, "ZoomNext", art::Chevron(64, 9, Color::White()), {1, 0.5f}, {-70, -40}, 96,
                         menus::kAccent, Color::White())
      .onClick.AddListener([self] {
        SoundManager::Instance().PlaySFX("Button", false, 0);
        if (self) self->Next();
      });
  // The chain above ends in the listener, so the button is fetched by name to mirror its chevron
  // to the right.
  card.Find("ZoomNext")->SetLocalScale({-1, 1, 1});
  engine::Handle<Node> panel(root);
  menus::MakeRoundButton(card, "ZoomClose", art::CrossMark(128, 16, Color::White()), {1, 1}, {-34, -34}, 64,
                         menus::kMuted, Color::White())
      .onClick.AddListener([panel] {
        SoundManager::Instance().PlaySFX("Button", false, 0);
        if (panel) panel->SetActive(false);
      });
  BuildAnimator(root, zoom);
  // Gives the puzzle scene its way to the hidden card.
  ingame.zoomTuto = &root;
  root.SetActive(false);
  return root;
}

}  // namespace pixeltale
