#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/services/achievements.h"
#include "game/ui/popup.h"

namespace engine {
class Label;
class Node;
class UiImage;
}  // namespace engine

namespace pixeltale {

// The game's own achievements view: every achievement with its name and what earns it, the
// earned ones in colour with the date, shown a page at a time.
class AchievementsPanel : public Popup {
 public:
  struct Row {
    std::string key;
    engine::Handle<engine::Label> name;
    engine::Handle<engine::Label> description;
    engine::Handle<engine::Label> date;
    engine::Handle<engine::UiImage> badge;
    engine::Handle<engine::UiImage> icon;
  };

  engine::Handle<engine::Label> title;
  engine::Handle<engine::Label> pageText;
  std::vector<Row> rows;
  std::vector<engine::Handle<engine::Node>> pages;
  engine::Color earnedBadge;
  engine::Color earnedIcon;
  engine::Color waitingBadge;
  engine::Color waitingIcon;
  engine::Color waitingText;
  engine::Color earnedText;

  // `earned` maps keys to the dates they were earned.
  void Show(const std::map<std::string, std::string>& earned);
  void ShowPage(int page);
  void NextPage() { ShowPage(currentPage + 1); }
  void PreviousPage() { ShowPage(currentPage - 1); }
  void CloseButton();
  int CurrentPage() const { return currentPage; }

 protected:
  void OnUpdate() override;

 private:
  int currentPage = 0;
  bool bClosing = false;
};

// Achievements kept by the game itself: in the data folder, and with the cloud copy once
// signed in; shown in the panel above, built from the scene content's template.
class StoredAchievements : public Achievements {
 public:
  static constexpr const char* kPanelTemplate = "AchievementsPanel";

  void UnlockAchievement(const std::string& achieveId, Callback callback) override;
  bool ShowAchievements() override;
  bool IsShownToGuests() const override { return true; }
};

}  // namespace pixeltale
