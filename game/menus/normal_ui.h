#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "game/state/normal_award_list.h"
#include "game/ui/popup.h"

namespace engine {
class Button;
class Label;
class Node;
class PagedScrollView;
class UiImage;
}  // namespace engine

namespace pixeltale {

class Content;
class NormalBigPopup;

// The stage list of one size category: paged slots of every normal picture with its progress,
// the page label and buttons, and the way home. Newly solved pictures turn over to their solved
// look when the list opens.
class NormalUI : public Popup {
 public:
  engine::Handle<engine::Button> homeButton;
  engine::Handle<engine::Button> prevButton;
  engine::Handle<engine::Button> nextButton;
  engine::Handle<engine::UiImage> sizeTextImage;
  std::array<engine::Sprite, 3> sizeTextSprites;
  // "10", "15", "20"; each view's first child holds the pages, each page its slots.
  std::array<engine::Handle<engine::PagedScrollView>, 3> stageScrollview;
  engine::Handle<engine::Node> pagination;  // one dot per page
  engine::Color pageDotOnColor = engine::Color::White();
  engine::Color pageDotOffColor = engine::Color::White().WithAlpha(0.4f);
  engine::Handle<engine::Label> pageText;
  // Slot backgrounds of a solved and of an unsolved stage, by shape "1X1" ... "3X2".
  std::array<engine::Sprite, 8> onButtonSprites;
  std::array<engine::Sprite, 8> offButtonSprites;
  engine::Sprite saveStateSprite;
  engine::Sprite unsolvedSprite;  // status of a stage never started
  std::string cardEffectTemplate;
  engine::Handle<NormalBigPopup> popup;  // the tiles of a picture cut into several puzzles
  engine::Handle<engine::UiImage> _fadeImage;
  bool bIsClick = false;

  // The award panel: the current award's art, a ring of marks (one per clear it takes, each with
  // its dot as first child), the count and the gift shown when an award is completed.
  engine::Handle<engine::UiImage> awardBackgroundImage;
  engine::Handle<engine::UiImage> _awardBackgroundChangeEffect;
  engine::Handle<engine::UiImage> awardIconImage;
  engine::Handle<engine::UiImage> awardIconFrameImage;
  engine::Handle<engine::UiImage> awardIconLineImage;
  engine::Handle<engine::UiImage> _awardIconEffectImage;
  engine::Handle<engine::Node> awardMarks;
  engine::Handle<engine::Label> awardProgressText;
  engine::Handle<engine::Node> _gift;
  std::string markExplosionTemplate;
  std::string stainedGlassTemplate;
  // Award art by name: "stage_awardbackground_{0}", "stage_awardicon_color1_{0}", ...
  std::map<std::string, engine::Sprite> spriteAtlas;
  std::string textAsset;  // the normal award list document
  std::vector<NormalAward> normalAwardListData;

  void OnSelectionPageChangedEvent(int value);
  void PageButton();
  void HomeButton();
  // The slot background of a shape, or an empty sprite for an unknown shape.
  const engine::Sprite& ShapeSprite(const std::string& shapeCode, bool bSolved) const;
  static int ShapeIndex(const std::string& shapeCode);
  // The page key of the current category ("Normal10curPage", ...), empty for none.
  static std::string PageKey(const std::string& category);

  static constexpr float kRevealDelay = 1.0f;
  static constexpr float kRevealStagger = 0.1f;
  static constexpr float kRevealSeconds = 0.5f;
  static constexpr float kRevealScale = 1.2f;
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kMarkRadius = 85;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void SetContent();
  void Reveal(Content& slot, float delay);
  void ShowAwardPanel(int clearCount);
  void ShowAwardArt(const std::string& imageName);
  void LayOutMarks(int count, int filled);
  engine::Routine AwardRoutine(int clearCount, int count, int next, int threshold, int prevCount);
  void Spawn(const std::string& templateName, engine::Node* parent, engine::Node& at, float lifetime);
  bool bLeaving = false;
};

}  // namespace pixeltale
