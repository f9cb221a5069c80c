/*
 * Assembles a cut scene in two halves, between which the caller adds its own figures and fills the
 * clip. The first half makes the stage, an empty clip and the controller; the second gives the
 * clip to an animator, points the controller at it, and lays the skip button and the cover over
 * the canvas. The second half therefore runs last.
 */
#include "scenes/story/cut_scene_frame.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/board/canvas_manager.h"
#include "game/story/cut_scene.h"
#include "game/ui/localized_text.h"
#include "scenes/common/procedural_images.h"
#include "scenes/common/ui_builders.h"
#include "scenes/menus/menu_widgets.h"

namespace pixeltale::story_stage {

namespace {

constexpr LocalizedText kSkip{"Skip", "Passer", "Überspringen", "スキップ", "건너뛰기", "Пропустить", "Saltar"};

engine::UiRect& SkipButton(Stage& stage, CutScene& controller, void (*skip)(CutScene&)) {
  engine::Node& node = stage.canvas.canvas->CreateChild("SkipButton");
  auto& rect = ui::AddRect(node, {1, 1}, {-210, -110}, {340, 100});
  ui::AddPanel(node, engine::Color::FromHex(0x141A3A99));
  // The listener keeps a handle and tests it on each click, so a click that comes after the
  // controller is gone does nothing.
  engine::Handle<CutScene> target(controller);
  node.AddComponent<engine::Button>().onClick.AddListener([target, skip] {
    if (target) skip(*target);
  });
  engine::Node& caption = node.CreateChild("Text");
  // Clear of the two chevrons at the right, and wide enough for the German and Russian words.
  ui::AddRect(caption, {0.5f, 0.5f}, {-34, 2}, {246, 90});
  auto& label = ui::AddLabel(caption, kSkip.en, 40, engine::Color::FromHex(0xFFF4DCFF));
  menus::FitCaption(label);
  auto& localized = caption.AddComponent<LocalizedLabel>();
  localized.text = kSkip;
  localized.label = &label;
  for (int i = 0; i < 2; ++i) {
    engine::Node& arrow = node.CreateChild("Arrow" + std::to_string(i));
    // The arrows stand at -54 and -36 from the right edge: 18 apart but 34 wide, so they overlap
    // into one double chevron.
    ui::AddRect(arrow, {1, 0.5f}, {-54.0f + 18 * i, 0}, {34, 34});
    arrow.SetLocalRotation(180);
    auto& image = ui::AddImage(arrow, art::Chevron(64, 9, engine::Color::White()), engine::Color::FromHex(0xFFF4DCFF));
    image.bRaycastTarget = false;
  }
  return rect;
}

}  // namespace

CutSceneFrame BeginCutScene(engine::World& world, const std::string& scene, CutScene& (*addController)(engine::Node&),
                            float length) {
  CutSceneFrame frame{BuildStage(world, scene, scene), std::make_shared<engine::AnimationClip>(length)};
  // The controller goes on the set because FinishCutScene puts the animator there too, and the
  // clip's Call events look for their controller on the node they are given.
  CutScene& controller = addController(*frame.stage.set);
  controller.uiCanvasScaler = {frame.stage.scaler};
  controller.canvasRT = frame.stage.canvasRect;
  return frame;
}

void FinishCutScene(CutSceneFrame& frame, CutScene& controller, void (*skip)(CutScene&)) {
  Stage& stage = frame.stage;
  auto& animator = stage.set->AddComponent<engine::Animator>();
  animator.AddState("Wait", nullptr);
  animator.AddState("Play", frame.clip);
  animator.AddTransition("Wait", "Play").OnTrigger("Start");
  animator.SetEnabled(false);
  controller.animator = &animator;
  if (skip) {
    engine::UiRect& button = SkipButton(stage, controller, skip);
    // Anchored to the top right corner, the button belongs to both the right and the top list.
    controller.rightUserInterfaseList.emplace_back(button);
    controller.topUserInterfaseList.emplace_back(button);
  }
  // After the controller, so that the controller's canvas matching is in place when it fits.
  auto& canvasManager = stage.canvas.canvas->AddComponent<CanvasManager>();
  canvasManager.safeArea = stage.canvas.safeArea->GetComponent<engine::UiRect>();
  controller.canvasManager = &canvasManager;
  // The cover also lies over the skip button, which still gets its clicks because AddCover makes
  // no raycast target.
  controller._fadeImage = &AddCover(stage, engine::Color::Black());
}

}  // namespace pixeltale::story_stage
