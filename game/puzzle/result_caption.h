#pragma once

#include <string>

#include "game/state/image_info.h"
#include "game/state/map_data.h"

namespace pixeltale {

// A text the success board types in, and over how long.
struct TypedCaption {
  std::string text;
  float seconds = 0;
  bool operator==(const TypedCaption&) const = default;
};

// The solved picture's title once the whole picture is cleared, else how many of its tiles are
// solved ("6 / 9"). Picture 10001 counts only its last three tiles, the first 22 being solved
// in the story before the player meets it.
TypedCaption SuccessCaption(const ImageInfo& info, const MapData* progress, int imageKey, int language);

// The title of the how-to scene's practice picture.
TypedCaption HowToCaption(int language);

}  // namespace pixeltale
