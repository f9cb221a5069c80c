#include "scenes/common/sound_content.h"

#include <string>
#include <vector>

#include "engine/core/services.h"
#include "engine/core/world.h"
#include "game/services/sound_manager.h"

namespace pixeltale {

namespace {

// Story animations add effect names of their own here as their scenes arrive.
constexpr const char* kMusicNames[] = {"Intro", "Main"};
constexpr const char* kEffectNames[] = {"Button", "PixelSelect", "Clear", "Fail", "GetIllust", "HowToPopup",
                                        "Whip",   "Run",         "Foot",  "Gear", "Lever"};

// A missing or damaged file is logged by the clip cache and leaves its name out, so playing it
// does nothing.
template <size_t N>
void AddClips(engine::AudioSystem& audio, const char* const (&names)[N], const std::string& folder,
              const std::string& extension, std::vector<LoadingSoundInfo>& list) {
  for (const char* name : names)
    if (auto clip = audio.LoadClip(folder + name + extension)) list.push_back({name, std::move(clip)});
}

}  // namespace

void LoadSoundContent(SoundManager& manager) {
  auto& audio = manager.GetWorld().GetServices().audio;
  AddClips(audio, kMusicNames, "sounds/bgm/", ".ogg", manager.loadingBGMSounds);
  AddClips(audio, kEffectNames, "sounds/sfx/", ".wav", manager.loadingSFXSounds);
}

}  // namespace pixeltale
