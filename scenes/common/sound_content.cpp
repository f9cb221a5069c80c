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

// Each clip is loaded on its name's first play: an effect decoded whole, music opened to be decoded
// as it plays. A missing or damaged file is logged once by the clip cache and the manager drops its
// name, so playing it does nothing.
template <size_t N>
void AddClips(engine::AudioSystem& audio, const char* const (&names)[N], const std::string& folder,
              const std::string& extension, bool bMusic, std::vector<LoadingSoundInfo>& list) {
  for (const char* name : names)
    list.push_back({name, nullptr, [&audio, bMusic, path = folder + name + extension] {
                      return bMusic ? audio.LoadMusic(path) : audio.LoadClip(path);
                    }});
}

}  // namespace

void LoadSoundContent(SoundManager& manager) {
  auto& audio = manager.GetWorld().GetServices().audio;
  AddClips(audio, kMusicNames, "sounds/bgm/", ".ogg", true, manager.loadingBGMSounds);
  AddClips(audio, kEffectNames, "sounds/sfx/", ".wav", false, manager.loadingSFXSounds);
}

}  // namespace pixeltale
