#pragma once

#include <array>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "game/ui/localized_text.h"
#include "game/ui/popup.h"

namespace engine {
class Animator;
class Button;
class Camera;
class Label;
class Node;
class Toggle;
class UiImage;
}  // namespace engine

namespace pixeltale {

// The caption of an episode.
inline constexpr LocalizedText kChapterCaption{"CHAPTER", "CHAPITRE", "KAPITEL", "チャプター", "CHAPTER", "Глава", "CAPÍTULO"};

// The story menu: one button per episode, open or locked by the progress of the story, with a
// marker on episodes whose picture is not yet solved, and a collection-book button per part. The
// hub shows both parts as two pages; an episode scene shows its own part.
class Dreamy : public Popup {
 public:
  static constexpr int kBothParts = -1;

  engine::Sprite lockedChapterSprite;
  // Part one's seven episodes, then part two's six, in story order. Children: [1] picture,
  // [2] new-episode marker, [3] caption, [4] episode number, [5] frame.
  std::array<engine::Handle<engine::Button>, 13> chapterButtons;
  engine::Handle<engine::Button> collectionBookButton;
  engine::Handle<engine::Button> part2CollectionBookButton;
  engine::Handle<engine::Label> collectionBookButtonText;
  engine::Handle<engine::Label> part2CollectionBookButtonText;
  engine::Handle<engine::Toggle> mainToggle;
  engine::Handle<engine::Node> mainUI;
  engine::Handle<engine::Camera> mainCamera;
  engine::Handle<engine::Animator> _mainCharacterAnimator;  // the hub's character
  engine::Handle<engine::UiImage> _fadeImage;
  engine::Handle<engine::UiImage> _fingerImage;
  engine::Handle<Popup> newStoryPopup;
  int part = 1;
  engine::Handle<engine::UiImage> titleIcon;
  std::vector<engine::Sprite> titleIconSprite;  // one per page
  std::vector<engine::Handle<Popup>> pages;
  engine::Handle<engine::Button> prevButton;
  engine::Handle<engine::Button> nextButton;
  engine::Handle<engine::Node> pagination;  // one toggle per page
  int curPage = 0;

  void CloseButton();
  void PrevButtonEvent();
  void NextButtonEvent();
  void ChooseEpisode(const char* scene, const char* hubScene);
  void CollectionBookButton(int bookPart);

  // The left edge of the story area, where the camera goes on the way to an episode.
  static constexpr float kStoryAreaLeft = -17.88f;
  static constexpr float kCameraDelay = 0.5f;
  static constexpr float kCameraSeconds = 3;
  static constexpr float kFadeSeconds = 0.5f;

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnUpdate() override;

 private:
  bool ShowsPart(int shownPart) const;
  void ShowPage(int page);
  void FadeThen(std::function<void()> then);
  bool bLeaving = false;
};

}  // namespace pixeltale
