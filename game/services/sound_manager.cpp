/*
 * Plays music and effects by name, each list with its own clips, players, volume and stored
 * switch. At creation the content loader fills two lists that become the clip maps; Play then
 * finds or loads the clip, makes the name's player if it has none, and starts it. A player is
 * muted by its group's stored switch or by the passing bSilenced flag, and changes to either are
 * pushed to the players that already exist. Effect players owned by scene objects are held as
 * handles and follow the effects switch along with the named ones.
 */
#include "game/services/sound_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "game/state/preference_keys.h"

namespace pixeltale {

void SoundManager::SetContentLoader(ContentLoader loader) { contentLoader = std::move(loader); }

// Writing each switch back over itself stores a definite value: a missing one becomes 1, and one
// other than 1 becomes 0. The loader has to run before ToContainer, which copies the lists;
// entries added to them afterwards are not seen.
void SoundManager::OnSingletonCreate() {
  SetSFXOnOff(IsSwitchOn(prefs::kSfx));
  SetBGMOnOff(IsSwitchOn(prefs::kBgm));
  if (contentLoader) contentLoader(*this);
  bgmContainer = ToContainer(loadingBGMSounds, "music");
  sfxContainer = ToContainer(loadingSFXSounds, "effect");
}

SoundManager::ClipMap SoundManager::ToContainer(const std::vector<LoadingSoundInfo>& sounds, const char* listName) {
  ClipMap clips;
  for (const auto& sound : sounds) {
    if (!sound.audioClip && !sound.loadClip) {
      engine::Log::Warning("sound manager: ", listName, " \"", sound.key, "\" has no clip and cannot be played");
      continue;
    }
    if (!clips.emplace(sound.key, sound).second)
      engine::Log::Warning("sound manager: ", listName, " \"", sound.key, "\" is listed twice; the first one is kept");
  }
  return clips;
}

engine::AudioPlayer* SoundManager::Find(const PlayerMap& players, const std::string& key) {
  auto found = players.find(key);
  return found == players.end() ? nullptr : found->second;
}

// A switch that was never stored counts as on.
bool SoundManager::IsSwitchOn(const char* switchKey) const {
  return GetWorld().GetServices().preferences.GetInt(switchKey, 1) == 1;
}

void SoundManager::StoreSwitch(const char* switchKey, bool value) {
  GetWorld().GetServices().preferences.SetInt(switchKey, value ? 1 : 0);
}

// A clip loaded here stays in the map's entry, so the loader runs at most once for a name and
// replays share the same clip.
std::shared_ptr<const engine::AudioClip> SoundManager::ClipFor(ClipMap& clips, const std::string& key) {
  auto found = clips.find(key);
  if (found == clips.end()) return nullptr;
  LoadingSoundInfo& sound = found->second;
  if (!sound.audioClip && sound.loadClip) {
    sound.audioClip = sound.loadClip();
    // Lets go of whatever the loader had captured, as it is not needed again.
    sound.loadClip = nullptr;
  }
  // The loader has logged the failure; the name stays silent from now on, as if never listed.
  if (!sound.audioClip) {
    clips.erase(found);
    return nullptr;
  }
  return sound.audioClip;
}

void SoundManager::Play(ClipMap& clips, PlayerMap& players, float volume, const char* switchKey,
                        const std::string& key, bool isLoop, float delay) {
  auto clip = ClipFor(clips, key);
  // Leaving before players[key] keeps null entries out of the map; the volume and mute loops use
  // each player without checking it.
  if (!clip) return;
  // For a new name operator[] inserts null, and through the reference the new player lands in the
  // map itself.
  engine::AudioPlayer*& player = players[key];
  if (!player) {
    player = &GetNode().AddComponent<engine::AudioPlayer>();
    player->SetVolume(volume);
    // Read only when the player is made; from then on the switch functions and SetSoundEnabled
    // keep its mute up to date.
    player->SetMute(bSilenced || !IsSwitchOn(switchKey));
  }
  // A fade still running would carry the restarted sound down to silence and stop it.
  if (GetWorld().GetTweens().Kill(*player) > 0) player->SetVolume(volume);
  player->SetLoop(isLoop);
  player->SetClip(std::move(clip));
  player->PlayDelayed(delay);
}

void SoundManager::PlaySFX(const std::string& key, bool isLoop, float delay) {
  Play(sfxContainer, sfxPlayerContainer, sfxVolume, prefs::kSfx, key, isLoop, delay);
}

bool SoundManager::IsPlaySFX(const std::string& key) const {
  auto* player = Find(sfxPlayerContainer, key);
  return player && player->IsPlaying();
}

void SoundManager::PauseSFX(const std::string& key) {
  if (auto* player = Find(sfxPlayerContainer, key)) player->Pause();
}

void SoundManager::StopSFX(const std::string& key) {
  if (auto* player = Find(sfxPlayerContainer, key)) player->Stop();
}

// The stored volume is for players made later, the loop for those that exist. Players registered
// through AddIndepSFX keep their own volume.
void SoundManager::SetAllSFXVolume(float volume) {
  sfxVolume = volume;
  for (auto& [key, player] : sfxPlayerContainer) player->SetVolume(volume);
}

// The value is stored as well as applied, because Play and AddIndepSFX read the switch again for
// players that come later.
void SoundManager::SetSFXOnOff(bool value) {
  bSilenced = false;
  StoreSwitch(prefs::kSfx, value);
  MuteEffects(!value);
}

void SoundManager::PlayBGM(const std::string& key, bool isLoop, float delay) {
  Play(bgmContainer, bgmPlayerContainer, bgmVolume, prefs::kBgm, key, isLoop, delay);
}

bool SoundManager::IsPlayBGM(const std::string& key) const {
  auto* player = Find(bgmPlayerContainer, key);
  return player && player->IsPlaying();
}

void SoundManager::PauseBGM(const std::string& key) {
  if (auto* player = Find(bgmPlayerContainer, key)) player->Pause();
}

void SoundManager::StopBGM(const std::string& key) {
  if (auto* player = Find(bgmPlayerContainer, key)) player->Stop();
}

void SoundManager::FadeStopBGM(const std::string& key, float duration) {
  auto* player = Find(bgmPlayerContainer, key);
  if (!player) return;
  auto& tweens = GetWorld().GetTweens();
  // Ends an earlier fade of this player, so that two tweens do not drive one volume.
  tweens.Kill(*player);
  engine::Handle<engine::AudioPlayer> target(player);
  tweens
      .To<float>(
          *player, [target] { return target->Volume(); }, [target](float v) { target->SetVolume(v); }, 0.0f,
          duration)
      .SetUnscaled()
      .OnComplete([this, target] {
        // Stopping first keeps the restored volume from being heard. The volume must come back
        // here, since Play leaves it alone on an existing player with no fade running. bgmVolume
        // is read at the end of the fade, so a change made meanwhile counts.
        target->Stop();
        target->SetVolume(bgmVolume);
      });
}

void SoundManager::SetAllBGMVolume(float volume) {
  bgmVolume = volume;
  for (auto& [key, player] : bgmPlayerContainer) player->SetVolume(volume);
}

void SoundManager::SetBGMOnOff(bool value) {
  bSilenced = false;
  StoreSwitch(prefs::kBgm, value);
  MuteMusic(!value);
}

// Prunes the handles, then returns plain pointers. These are for immediate use and should not be
// kept, as the scene may destroy the players later.
std::vector<engine::AudioPlayer*> SoundManager::LiveIndepSFX() {
  std::erase_if(indepSFX, [](const auto& player) { return !player || player->IsDestroying(); });
  std::vector<engine::AudioPlayer*> live;
  for (const auto& player : indepSFX) live.push_back(player.Get());
  return live;
}

// Only ever mutes: with the switch on, a mute the owner has set is left until the next MuteEffects
// call.
void SoundManager::AddIndepSFX(engine::AudioPlayer& player) {
  if (bSilenced || !IsSwitchOn(prefs::kSfx)) player.SetMute(true);
  indepSFX.emplace_back(&player);
}

void SoundManager::RemoveIndepSFX(engine::AudioPlayer& player) {
  std::erase_if(indepSFX, [&player](const auto& registered) { return registered == &player; });
}

// Leaves the stored switch as it is, so the next MuteEffects(false) makes these players audible
// again.
void SoundManager::AllIndepSFXOff() {
  for (auto* player : LiveIndepSFX()) player->SetMute(true);
}

void SoundManager::MuteEffects(bool bMute) {
  for (auto& [key, player] : sfxPlayerContainer) player->SetMute(bMute);
  for (auto* player : LiveIndepSFX()) player->SetMute(bMute);
}

void SoundManager::MuteMusic(bool bMute) {
  for (auto& [key, player] : bgmPlayerContainer) player->SetMute(bMute);
}

// Each group is worked out from its own switch: with SFX stored as 0 and BGM as 1, passing true
// brings back the music and leaves the effects muted.
void SoundManager::SetSoundEnabled(bool value) {
  bSilenced = !value;
  MuteEffects(!value || !IsSwitchOn(prefs::kSfx));
  MuteMusic(!value || !IsSwitchOn(prefs::kBgm));
}

}  // namespace pixeltale
