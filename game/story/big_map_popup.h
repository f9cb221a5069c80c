#pragma once

#include <array>
#include <string>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "game/ui/popup.h"

namespace engine {
class Button;
class Label;
class Node;
class UiImage;
}  // namespace engine

namespace pixeltale {

class Chapter;

// A big picture of a story episode, 5 x 5 tiles: which tiles are solved, its title, size and
// story, and once complete its illustration, which can be swapped with the tiles. Newly solved
// tiles and a newly completed picture are revealed when it opens; closing it decides what the
// episode does next.
class BigMapPopup : public Popup {
 public:
  engine::Handle<engine::Label> _progressText;
  engine::Handle<engine::Label> sizeText;
  engine::Handle<engine::Label> modeText;
  engine::Handle<engine::Node> _tiles;  // 25 tile buttons in tile order
  engine::Handle<engine::Node> _tileBackImage;
  std::array<engine::Sprite, 2> tileSprites;  // unsolved, unsolved with a stored play state
  engine::Handle<engine::Label> _storyTitleText;
  engine::Handle<engine::Label> _storyText;
  engine::Handle<engine::Button> _swapButton;
  engine::Handle<engine::Node> _illust;
  std::string tileEffectTemplate;
  std::string illustEffectTemplate;
  engine::Handle<Chapter> _chapter;
  engine::Handle<engine::UiImage> _fadeImage;
  std::array<engine::Handle<engine::UiImage>, 2> _fingerImage;
  engine::Handle<engine::Node> mIllust;
  bool bEnding = false;
  bool bEnding2 = false;

  void CloseButton();
  void TileButton(int index, int imageSize);
  void SwapButton();
  void PostProcessOnClose();

  static constexpr int kTileCount = 25;
  static constexpr float kCloseStepDelay = 0.3f;

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  void Build();
  void ShowCompleted(int key, bool bJustCompleted);
  void RevealTile(engine::Node& tile, float delay);
  void CheckEndings();
  void CoverThen(std::function<void()> then);
};

}  // namespace pixeltale
