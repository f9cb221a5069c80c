/*
 * Fills the two picture maps from the catalogue document and keeps the stored interface language
 * valid. Creation loads the document if it is found and then settles the language in either case.
 * LoadCatalogue parses the records first, then decodes each atlas and cuts its pictures, so an
 * unreadable atlas or a bad rectangle leaves the rest in place. Both SetLanguage forms end in the
 * one taking a code, which checks it and writes the preference.
 */
#include "game/state/image_info_manager.h"

#include "engine/core/log.h"
#include "game/state/catalogue_document.h"
#include "game/state/language.h"
#include "game/state/preference_keys.h"

namespace pixeltale {

namespace {

// Resource names are given without their file extension.
std::optional<std::string> ReadResource(const engine::Resources& resources, const std::string& name,
                                        const char* extension) {
  // The exact name wins; the extension is added only when no such resource exists, so a name that
  // already carries one works too.
  if (resources.Exists(name)) return resources.ReadBytes(name);
  return resources.ReadBytes(name + extension);
}

}  // namespace

void ImageInfoManager::OnSingletonCreate() {
  auto& resources = GetWorld().GetServices().resources;
  auto document = ReadResource(resources, kDocumentName, ".xml");
  if (!document)
    engine::Log::Warning("catalogue document ", kDocumentName, " not found under ", resources.Root());
  else
    LoadCatalogue(*document);
  SetLanguage();
}

void ImageInfoManager::LoadCatalogue(const std::string& xmlText) {
  auto& resources = GetWorld().GetServices().resources;
  for (auto& atlas : ParseCatalogueDocument(xmlText)) {
    auto bytes = ReadResource(resources, atlas.imgPath, ".png");
    std::optional<engine::Image> image = bytes ? engine::Image::DecodePng(*bytes) : std::nullopt;
    if (!image) {
      engine::Log::Warning("catalogue atlas ", atlas.imgPath, " cannot be read; its pictures are left out");
      continue;
    }
    // Only the code "2" selects the normal map; any other, or a missing one, goes to the big map.
    auto& target = atlas.atlasCode == "2" ? normalImageInfoContainer : bigImageInfoContainer;
    for (auto& [key, info] : atlas.pictures) {
      info.sprite = CutPicture(*image, info);
      if (!info.sprite) {
        engine::Log::Warning("catalogue: picture ", key, " (", info.width, "x", info.height, " at ", info.x, ",",
                             info.y, ") does not lie within its atlas ", atlas.imgPath, " (", image->Width(), "x",
                             image->Height(), "); skipped");
        continue;
      }
      // The first record of a key stays. Keys are unique per map, so the same key may stand in
      // both, and a second LoadCatalogue call adds to what is already there.
      if (!target.Add(key, std::move(info))) engine::Log::Warning("catalogue: duplicate key ", key, " ignored");
    }
  }
}

int ImageInfoManager::GetLanguage() const {
  // The fallback is returned without being stored.
  return GetWorld().GetServices().preferences.GetInt(prefs::kLanguage, prefs::kDefaultLanguage);
}

void ImageInfoManager::SetLanguage(int code) {
  if (!IsSupportedLanguage(code)) {
    engine::Log::Warning("language code ", code, " is not one of the interface languages; English instead");
    code = kEnglish;
  }
  GetWorld().GetServices().preferences.SetInt(prefs::kLanguage, code);
}

void ImageInfoManager::SetLanguage() {
  auto& services = GetWorld().GetServices();
  if (services.preferences.HasKey(prefs::kLanguage)) {
    SetLanguage(services.preferences.GetInt(prefs::kLanguage));
    return;
  }
  // The device's language number is compared directly with the codes in kLanguages, so both must
  // use the same numbering.
  int device = static_cast<int>(services.device.SystemLanguage());
  SetLanguage(IsSupportedLanguage(device) ? device : kEnglish);
}

}  // namespace pixeltale
