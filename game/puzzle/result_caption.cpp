/*
 * Builds the caption together with its typing time: titles take time in proportion to their
 * length, tile counts a fixed second. A cleared picture shows its title, any other its progress.
 */
#include "game/puzzle/result_caption.h"

#include <algorithm>

#include "game/state/language.h"
#include "game/ui/text_typing.h"

namespace pixeltale {

namespace {

constexpr float kSecondsPerCharacter = 0.2f;
constexpr float kTileCountSeconds = 1;
constexpr int kStoryOpeningPicture = 10001;
constexpr int kStoryOpeningSolvedTiles = 22;
constexpr int kStoryOpeningPlayedTiles = 3;

TypedCaption Titled(std::string title) {
  // Measured before title is moved from; a typed length of 9 gives 1.8 seconds.
  float seconds = static_cast<float>(TypedLength(title)) * kSecondsPerCharacter;
  return {std::move(title), seconds};
}

}  // namespace

TypedCaption SuccessCaption(const ImageInfo& info, const MapData* progress, int imageKey, int language) {
  if (progress && progress->bClear) {
    std::string title = info.Title(language);
    // A title missing in the chosen language falls back to the English one.
    return Titled(title.empty() ? info.Title(kEnglish) : title);
  }
  // Without a progress entry the count is 0, giving for example "0 / 9".
  int solved = progress ? static_cast<int>(std::count(progress->completeDivision.begin(),
                                                      progress->completeDivision.end(), true))
                        : 0;
  int total = info.TileCount();
  if (imageKey == kStoryOpeningPicture) {
    // Shifts the count to the player's own tiles: 24 solved shows as "2 / 3".
    solved -= kStoryOpeningSolvedTiles;
    total = kStoryOpeningPlayedTiles;
  }
  return {std::to_string(solved) + " / " + std::to_string(total), kTileCountSeconds};
}

TypedCaption HowToCaption(int language) {
  switch (language) {
    case kFrench: return Titled("talon haut");
    case kGerman: return Titled("hoher Absatz");
    case kJapanese: return Titled("ハイヒール");
    case kKorean: return Titled("하이힐");
    case kRussian: return Titled("Высокие каблуки");
    case kSpanish: return Titled("tacón alto");
    default: return Titled("high heel");
  }
}

}  // namespace pixeltale
