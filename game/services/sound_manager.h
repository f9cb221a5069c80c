#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_player.h"
#include "engine/core/object.h"
#include "engine/core/singleton.h"

namespace pixeltale {

// One named clip of the two lists the scene content supplies: the clip itself, or a way to load
// it that runs on the name's first play (decoding every shipped clip up front, the music above
// all, would stall the first frame that makes a sound).
struct LoadingSoundInfo {
  std::string key;
  std::shared_ptr<const engine::AudioClip> audioClip;
  std::function<std::shared_ptr<const engine::AudioClip>()> loadClip;
};

// Plays every sound of the game by name. Each name gets its own player on first play, so
// different names sound together while replaying a name restarts it. Music and effects follow
// the "BGM" and "SFX" switches; SetSoundEnabled silences everything for a while without
// touching them.
class SoundManager : public engine::Singleton<SoundManager> {
 public:
  // Fills loadingBGMSounds and loadingSFXSounds. The scene content installs it before the first
  // use, so the manager itself knows no file names; without one both lists stay empty.
  using ContentLoader = std::function<void(SoundManager&)>;
  static void SetContentLoader(ContentLoader loader);

  float bgmVolume = 0.7f;
  float sfxVolume = 1;
  std::vector<LoadingSoundInfo> loadingBGMSounds;
  std::vector<LoadingSoundInfo> loadingSFXSounds;

  void PlaySFX(const std::string& key, bool isLoop, float delay);
  bool IsPlaySFX(const std::string& key) const;
  void PauseSFX(const std::string& key);
  void StopSFX(const std::string& key);
  void SetAllSFXVolume(float volume);
  void SetSFXOnOff(bool value);

  void PlayBGM(const std::string& key, bool isLoop, float delay);
  bool IsPlayBGM(const std::string& key) const;
  void PauseBGM(const std::string& key);
  void StopBGM(const std::string& key);
  // Fades the volume to 0 over `duration` seconds, then stops the player at bgmVolume again.
  void FadeStopBGM(const std::string& key, float duration);
  void SetAllBGMVolume(float volume);
  void SetBGMOnOff(bool value);

  // Effect players owned by scene objects, registered so that the effects switch reaches them.
  void AddIndepSFX(engine::AudioPlayer& player);
  void RemoveIndepSFX(engine::AudioPlayer& player);
  void AllIndepSFXOff();

  // false silences everything; true brings back what the two switches say.
  void SetSoundEnabled(bool value);

 protected:
  void OnSingletonCreate() override;

 private:
  using ClipMap = std::map<std::string, LoadingSoundInfo>;
  using PlayerMap = std::map<std::string, engine::AudioPlayer*>;

  static ClipMap ToContainer(const std::vector<LoadingSoundInfo>& sounds, const char* listName);
  static engine::AudioPlayer* Find(const PlayerMap& players, const std::string& key);
  // Null when the name is unknown or its clip failed to load; a failed name is dropped.
  static std::shared_ptr<const engine::AudioClip> ClipFor(ClipMap& clips, const std::string& key);
  void Play(ClipMap& clips, PlayerMap& players, float volume, const char* switchKey, const std::string& key,
            bool isLoop, float delay);
  bool IsSwitchOn(const char* switchKey) const;
  void StoreSwitch(const char* switchKey, bool value);
  // Scene objects may go with their scene without unregistering; their players drop out here.
  std::vector<engine::AudioPlayer*> LiveIndepSFX();
  void MuteEffects(bool bMute);
  void MuteMusic(bool bMute);

  static inline ContentLoader contentLoader;

  // Set while SetSoundEnabled(false) holds, so that players made meanwhile start silent too.
  bool bSilenced = false;
  ClipMap bgmContainer;
  ClipMap sfxContainer;
  PlayerMap bgmPlayerContainer;
  PlayerMap sfxPlayerContainer;
  std::vector<engine::Handle<engine::AudioPlayer>> indepSFX;
};

}  // namespace pixeltale
