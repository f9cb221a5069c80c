/*
 * Fills the achievements panel with names, dates and colours, pages through it and closes it, and
 * lets StoredAchievements unlock keys and spawn that panel. ShowAchievements spawns the template,
 * finds the panel inside it and hands the store's earned map to Show. Show sets the rows before it
 * opens the popup on page 0, and closing destroys the panel's node, so a later showing spawns a
 * new one.
 */
#include "game/menus/achievements_panel.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "game/menus/achievement_texts.h"
#include "game/services/achievement_store.h"
#include "game/services/social_manager.h"
#include "game/services/sound_manager.h"
#include "game/state/image_info_manager.h"

namespace pixeltale {

void AchievementsPanel::Show(const std::map<std::string, std::string>& earned) {
  int language = ImageInfoManager::Instance().GetLanguage();
  if (title) title->text = AchievementsTitle(language);
  for (Row& row : rows) {
    auto found = earned.find(row.key);
    bool bEarned = found != earned.end();
    if (row.name) {
      row.name->text = AchievementName(row.key, language);
      row.name->color = bEarned ? earnedText : waitingText;
    }
    if (row.description) row.description->text = AchievementDescription(row.key, language);
    if (row.date) row.date->text = bEarned ? found->second : "";
    if (row.badge) row.badge->color = bEarned ? earnedBadge : waitingBadge;
    if (row.icon) row.icon->color = bEarned ? earnedIcon : waitingIcon;
  }
  // Lets CloseButton work again if the same panel is shown twice.
  bClosing = false;
  ShowPage(0);
  Open({});
}

void AchievementsPanel::ShowPage(int page) {
  if (pages.empty()) return;
  int next = std::clamp(page, 0, static_cast<int>(pages.size()) - 1);
  // Out-of-range pages are ignored, not clamped: with 3 pages, NextPage on the last asks for 3,
  // which clamps to 2 and returns.
  if (next != page) return;
  // Opening a new panel on page 0 stays silent, as currentPage is already 0.
  if (next != currentPage) SoundManager::Instance().PlaySFX("Button", false, 0);
  currentPage = next;
  for (size_t i = 0; i < pages.size(); ++i)
    if (pages[i]) pages[i]->SetActive(static_cast<int>(i) == currentPage);
  if (pageText) pageText->text = std::to_string(currentPage + 1) + " / " + std::to_string(pages.size());
}

void AchievementsPanel::CloseButton() {
  // Escape and the button both end here; repeats during closing do nothing.
  if (bClosing) return;
  bClosing = true;
  SoundManager::Instance().PlaySFX("Button", false, 0);
  // The node may be gone before the callback runs, hence the handle.
  engine::Handle<engine::Node> self(GetNode());
  Close([self] {
    if (self) self->Destroy();
  });
}

void AchievementsPanel::OnUpdate() {
  if (GetWorld().GetServices().input.KeyDown(engine::Key::Escape)) CloseButton();
}

void StoredAchievements::UnlockAchievement(const std::string& achieveId, Callback callback) {
  bool bNew = AchievementStore::Local().Unlock(achieveId, AchievementStore::Today());
  if (bNew && SocialManager::Instance().IsAuthenticated()) SocialManager::Instance().SyncAchievements();
  // Reports whether the key is known, so a repeated unlock still gives true.
  if (callback) callback(achievement::IsKnown(achieveId));
}

bool StoredAchievements::ShowAchievements() {
  engine::Node* node = engine::World::Current().Spawn(kPanelTemplate);
  AchievementsPanel* panel = node ? node->GetComponentInChildren<AchievementsPanel>(true) : nullptr;
  if (!panel) {
    engine::Log::Warning("achievements: no '", kPanelTemplate, "' content to show");
    return false;
  }
  panel->Show(AchievementStore::Local().Earned());
  return true;
}

}  // namespace pixeltale
