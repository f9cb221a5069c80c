#pragma once

#include <string>

#include "engine/core/singleton.h"
#include "game/state/image_info.h"
#include "game/state/insertion_ordered_map.h"

namespace pixeltale {

// The catalogue of every puzzle picture, read once from the document "imgInfo", and the owner
// of the interface language setting.
class ImageInfoManager : public engine::Singleton<ImageInfoManager> {
 public:
  static constexpr const char* kDocumentName = "imgInfo";

  InsertionOrderedMap<int, ImageInfo> normalImageInfoContainer;
  InsertionOrderedMap<int, ImageInfo> bigImageInfoContainer;

  int GetLanguage() const;
  // Stores a language code; one that is not an interface language becomes English, with a log line.
  void SetLanguage(int code);
  // Settles the language at start-up: a stored choice stays (English in place of an unknown
  // code); else the device's, else English.
  void SetLanguage();

  // Reads a catalogue document and its atlases into the maps (used at creation; tests call it
  // with a fixture document).
  void LoadCatalogue(const std::string& xmlText);

 protected:
  void OnSingletonCreate() override;
};

}  // namespace pixeltale
