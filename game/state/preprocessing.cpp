/*
 * Picks the first scene at start-up, stopping at the terms panel when needed. Route loads the user
 * data, then either shows the panel and waits or goes on to LoadIntro; AcceptTermsButton stores
 * the acceptance and joins the same path.
 */
#include "game/state/preprocessing.h"

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "game/state/preference_keys.h"
#include "game/state/scene_names.h"
#include "game/state/user_database.h"

namespace pixeltale {

void Preprocessing::Route() {
  UserDatabase::LoadUserData();
  auto& preferences = GetWorld().GetServices().preferences;
  // Either sign is enough: a player with a user-data file is not asked, even when the preference
  // is absent.
  if (!preferences.HasKey(prefs::kTermsOfService) && !UserDatabase::HasUserDataFile()) {
    if (termsOfService) termsOfService->SetActive(true);
    return;
  }
  LoadIntro();
}

void Preprocessing::AcceptTermsButton() {
  GetWorld().GetServices().preferences.SetInt(prefs::kTermsOfService, 0);
  LoadIntro();
}

void Preprocessing::LoadIntro() {
  auto& preferences = GetWorld().GetServices().preferences;
  if (preferences.HasKey(prefs::kIntro)) {
    GetWorld().LoadScene(scenes::kIntro2);
    return;
  }
  // Stored before the scene is loaded, so the next pass through here goes to kIntro2 even if the
  // first intro was not finished.
  preferences.SetInt(prefs::kIntro, 0);
  GetWorld().LoadScene(scenes::kIntro1);
}

}  // namespace pixeltale
