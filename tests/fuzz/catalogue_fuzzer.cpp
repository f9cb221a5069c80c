// The catalogue document, then every record it keeps cut out of a small atlas, tile by tile, as
// the catalogue manager does with the real atlases.
#include "engine/render/image.h"
#include "game/state/catalogue_document.h"
#include "game/state/image_info.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const engine::Image atlas(64, 64, {10, 20, 30, 255});
  for (auto& document : pixeltale::ParseCatalogueDocument(fuzz_support::Text(data, size))) {
    for (auto& [key, record] : document.pictures) {
      record.sprite = pixeltale::CutPicture(atlas, record);
      if (!record.sprite) continue;
      for (int tile = 0; tile < record.TileCount(); ++tile) pixeltale::CutTile(record, tile);
    }
  }
  return 0;
}
