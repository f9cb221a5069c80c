#pragma once

#include <memory>
#include <string>

#include "engine/render/animation_clip.h"
#include "scenes/story/cut_scene_stage.h"

namespace pixeltale {

class CutScene;

namespace story_stage {

// What the three cut scenes share around their pictures: the controller on the set with its
// screen adaptation, a timeline that waits for "Start", the cover, and the skip button where
// the scene may be skipped.
struct CutSceneFrame {
  Stage stage;
  std::shared_ptr<engine::AnimationClip> clip;
};

CutSceneFrame BeginCutScene(engine::World& world, const std::string& scene, CutScene& (*addController)(engine::Node&),
                            float length);
// Hands the clip to the timeline and puts the cover (and the skip button, when `skip` is set)
// over the picture.
void FinishCutScene(CutSceneFrame& frame, CutScene& controller, void (*skip)(CutScene&));

}  // namespace story_stage
}  // namespace pixeltale
