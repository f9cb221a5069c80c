#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "game/puzzle/next_puzzle.h"
#include "game/state/normal_award_list.h"

namespace engine {
class Button;
class Label;
class UiImage;
}  // namespace engine

namespace pixeltale {

struct ImageInfo;

// The board shown when a puzzle is solved: the tile in colour, its title or tile count, the size
// badge, and the way back to the list or on to the next puzzle. It starts working when the
// puzzle scene (or the how-to scene, for its practice puzzle) activates it.
class SuccessBoard : public engine::Behaviour {
 public:
  std::vector<engine::Sprite> sizeTextSprites;  // badges of "10", "15", "20"
  engine::Handle<engine::UiImage> sizeTextImage;
  engine::Handle<engine::UiImage> resultImage;  // drawn filled, so it can be revealed
  engine::Handle<engine::Label> resultText;
  engine::Handle<engine::UiImage> effectImage;
  engine::Handle<engine::Button> listButton;
  engine::Handle<engine::Button> nextButton;
  std::string textAsset;  // the normal award list document
  std::vector<NormalAward> normalAwardListData;

  void ListButton();
  void NextButton();

  // The how-to scene's practice picture, a packaged image.
  static constexpr const char* kHowToPicture = "tutorial/ClueImg.png";
  static constexpr float kRevealDelay = 0.5f;
  static constexpr float kRevealSeconds = 0.5f;
  static constexpr float kEffectFadeSeconds = 0.4f;
  static constexpr float kEffectMoveSeconds = 0.5f;
  static constexpr float kEffectMoveX = 100;

 protected:
  void OnStart() override;

 private:
  bool IsHowTo() const;
  void ShowHowToResult();
  void ShowPuzzleResult();
  void ShowResultPicture(engine::Image picture);
  void Animate();
  void AnimateEffect();
  void CountReview();
  // The "HowTo" scene's buttons lead on in the story when the how-to pages were part of it.
  void LeaveHowTo();
  void OpenPuzzle(const PuzzleChoice& choice);
  std::optional<PuzzleChoice> NextNormalPuzzle() const;
  std::optional<PuzzleChoice> NextBigTile() const;
};

}  // namespace pixeltale
