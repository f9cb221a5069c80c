/*
 * Holds the installed cloud-save service, with a guest that does nothing as the fallback, so
 * Current always has an object to return.
 */
#include "game/services/cloud_save.h"

namespace pixeltale {

namespace {

CloudSave guest;
CloudSave* installed = &guest;

}  // namespace

void CloudSave::SaveToCloud(const std::string&, Callback) {}

void CloudSave::FinishLoad(bool) {}

CloudSave& CloudSave::Current() { return *installed; }

void CloudSave::Install(CloudSave* service) { installed = service ? service : &guest; }

}  // namespace pixeltale
