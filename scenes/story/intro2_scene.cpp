/*
 * Builds the stage, puts the title card under its canvas and hands the card's image to the Intro2
 * component on the stage's set.
 */
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/ui_image.h"
#include "game/story/intro2.h"
#include "scenes/story/cut_scene_stage.h"
#include "scenes/story/intro_scenes.h"
#include "scenes/story/intro_title_card.h"

namespace pixeltale {

void BuildIntro2Scene(engine::World& world) {
  story_stage::Stage stage = story_stage::BuildStage(world, "Intro2", "Intro2");
  stage.set->AddComponent<Intro2>().splashImage = &BuildTitleCard(*stage.canvas.canvas);
}

}  // namespace pixeltale
