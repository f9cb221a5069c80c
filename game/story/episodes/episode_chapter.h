#pragma once

#include <string>

#include "engine/core/object.h"
#include "game/story/chapter.h"
#include "game/story/episodes/episode_rules.h"

namespace engine {
class Node;
class SortingGroup;
class UiImage;
}  // namespace engine

namespace pixeltale {

// The controller every episode scene shares: from where the player came and what they have
// solved it chooses the scene's animation, the boards of its panel and where it leads on; the
// episode's own differences are its rules.
class EpisodeChapter : public Chapter {
 public:
  explicit EpisodeChapter(int episodeIndex) : rules(episodes::RulesOf(episodeIndex)) {}

  // Scene parts an episode may have; the ones it lacks stay empty.
  engine::Handle<engine::Node> _mainBackground;  // the hub's backdrop, when entered from the hub
  engine::Handle<engine::SortingGroup> character;
  engine::Handle<engine::Node> _bird;
  engine::Handle<engine::Node> _skipButton;
  engine::Handle<engine::UiImage> _fingerImage;

  void ExitAnim() override;
  void PopupUI() override;
  void MoveCameraPosToCenter(float duration);
  void MoveCameraPosToLeft(float duration);
  void ChangeCharacterSorting(int sortingOrder);
  void MoveNextScene();

  const episodes::EpisodeRules& Rules() const { return rules; }

  static constexpr float kPanelBackdropAlpha = 0.75f;
  static constexpr float kBoardSeconds = 0.3f;
  static constexpr float kBoardStagger = 0.1f;
  static constexpr float kFingerSeconds = 1;

 protected:
  void OnStart() override;
  void EntranceAnim() override;
  const LocalizedText* Title() const override;
  std::string SkipDestination() const override;

 private:
  void PanelShown();
  void MoveCamera(float x, float duration);
  episodes::Visit CurrentVisit() const;
  const episodes::EpisodeRules& rules;
};

}  // namespace pixeltale
