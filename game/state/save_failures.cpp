/*
 * Adds the world's count of failed preference saves to the progress store's count of failed file
 * writes.
 */
#include "game/state/save_failures.h"

#include "engine/core/services.h"
#include "engine/core/world.h"
#include "game/state/user_database.h"

namespace pixeltale {

int SaveFailures(const engine::World& world) {
  return world.GetServices().preferences.FailedSaves() + UserDatabase::FailedSaves();
}

}  // namespace pixeltale
