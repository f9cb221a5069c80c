/*
 * Keeps an index into a list of page nodes and makes the node at that index the active one. The
 * buttons, and a page answered correctly, move the index through PrevButton and Next, which redraw
 * with ShowPage. Leaving goes through CloseBotton, by button or Escape, and a stored preference
 * helps decide which scene is loaded.
 */
#include "game/tutorial/how_to.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/services/sound_manager.h"
#include "game/state/game_manager.h"
#include "game/state/image_info_manager.h"
#include "game/state/preference_keys.h"
#include "game/state/scene_names.h"

namespace pixeltale {

namespace {

void PlayButton() { SoundManager::Instance().PlaySFX("Button", false, 0); }

}  // namespace

void HowTo::OnStart() {
  auto& services = GetWorld().GetServices();
  // Scales with the screen's density: 320 dpi gives 160 / 4.54, cut down to 35.
  services.input.dragThreshold = static_cast<int>(services.device.Dpi() * 0.5f / 4.54f);
  if (prevButton) prevButton->onClick.AddListener([this] { PrevButton(); });
  if (nextButton) nextButton->onClick.AddListener([this] {
    Next();
    NextButton();
  });
  if (closeButton) closeButton->onClick.AddListener([this] { CloseBotton(); });
  ShowPage();
  // Only a stored 1 becomes 2, the value Close looks for; a missing preference reads as -1 and
  // stays unset.
  if (services.preferences.GetInt(prefs::kIntro, -1) == 1) services.preferences.SetInt(prefs::kIntro, 2);
}

void HowTo::OnUpdate() {
  if (GetWorld().GetServices().input.KeyDown(engine::Key::Escape)) CloseBotton();
}

void HowTo::ShowPage() {
  // The other pages go off before the current one comes on, so two are not shown at once.
  for (size_t i = 0; i < steps.size(); ++i)
    if (steps[i] && static_cast<int>(i) != curPage) steps[i]->SetActive(false);
  if (curPage >= 0 && curPage < static_cast<int>(steps.size()) && steps[curPage]) steps[curPage]->SetActive(true);
}

void HowTo::Next() {
  if (curPage + 1 >= static_cast<int>(steps.size())) return;
  ++curPage;
  ShowPage();
}

void HowTo::NextButton() { PlayButton(); }

void HowTo::PrevButton() {
  PlayButton();
  if (curPage <= 0) return;
  --curPage;
  ShowPage();
}

void HowTo::CloseBotton() {
  PlayButton();
  Close();
}

void HowTo::Close() {
  bool bFirstRun = GetWorld().GetServices().preferences.GetInt(prefs::kIntro, -1) == 2;
  const std::string& destination = GameManager::Instance().DestSceneName;
  // A destination the world doesn't have falls back to the main scene.
  GetWorld().LoadScene(bFirstRun && GetWorld().Scenes().Has(destination) ? destination
                                                                         : std::string(scenes::kMain));
}

std::string HowTo::LanguageFolder() const {
  auto found = languageDirectory.find(ImageInfoManager::Instance().GetLanguage());
  return found != languageDirectory.end() ? found->second : "en";
}

}  // namespace pixeltale
