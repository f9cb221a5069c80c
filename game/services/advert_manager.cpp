/*
 * Runs rewarded adverts through the provider that the configured factory makes. SetProvider has to
 * come before OnSingletonCreate, which reads the unit and the factory once. Provider events are
 * only queued by Post; OnUpdate runs their handlers on the frame loop. A showing goes from
 * ShowReward to the earned event, which sets bReward, and then to the closed event, which hands
 * bReward to the caller and asks for the next advert.
 */
#include "game/services/advert_manager.h"

#include <exception>

#include "engine/core/log.h"
#include "game/services/sound_manager.h"

namespace pixeltale {

void AdvertManager::SetProvider(std::string unitId, ProviderFactory factory) {
  configuredUnit = std::move(unitId);
  providerFactory = std::move(factory);
}

void AdvertManager::OnSingletonCreate() {
  and_RewardvideoAdCode = configuredUnit;
  if (providerFactory) provider = providerFactory();
  if (!provider) {
    engine::Log::Message("adverts: no advert service in this build, so no advert is ever ready");
    return;
  }
  provider->Initialise(kAppVolume);
  // Makes the advert object but does not call Load; that waits for the first LoadReward.
  RequestRewardvideo();
}

void AdvertManager::RequestRewardvideo() {
  if (!provider) return;
  AdvertProvider::Events events{
      .loaded = [this] { Post(&AdvertManager::HandleRewardedLoaded); },
      .failedToLoad = [this] { Post(&AdvertManager::HandleRewardedAdFailedToLoad); },
      .opening = [this] { Post(&AdvertManager::HandleRewardedAdOpening); },
      .failedToShow = [this] { Post(&AdvertManager::HadleRewardedAdFailedToShow); },
      .userEarnedReward = [this] { Post(&AdvertManager::HandleUserEarnedRewarded); },
      .closed = [this] { Post(&AdvertManager::HandleRewardedAdClosed); },
  };
  provider->CreateAdvert(and_RewardvideoAdCode, std::move(events));
}

void AdvertManager::Post(void (AdvertManager::*handler)()) {
  std::lock_guard lock(eventsMutex);
  pendingEvents.push_back(handler);
}

void AdvertManager::OnUpdate() {
  std::vector<void (AdvertManager::*)()> due;
  {
    std::lock_guard lock(eventsMutex);
    // Taken out under the lock but run after it is released: a handler may call LoadReward, and a
    // provider that answers at once posts again, which would deadlock on this mutex.
    due.swap(pendingEvents);
  }
  for (auto handler : due) (this->*handler)();
}

void AdvertManager::LoadReward() {
  if (and_RewardvideoAdCode.empty() || !provider) return;
  provider->Load();
}

bool AdvertManager::IsRewardvideoAdReady(std::function<void()> callback) {
  if (callback) rewardLoadCallBack = std::move(callback);
  if (provider && !provider->HasAdvert()) RequestRewardvideo();
  if (!provider || !provider->IsLoaded()) {
    LoadReward();
    return false;
  }
  // Emptied before the call, so the callback runs once and may register a successor.
  if (auto ready = std::exchange(rewardLoadCallBack, {})) ready();
  return true;
}

bool AdvertManager::ShowReward(std::function<void(bool)> callback) {
  if (!IsRewardvideoAdReady()) {
    LoadReward();
    return false;
  }
  rewardCallback = std::move(callback);
  // Cleared for each showing, so a reward earned earlier cannot count for an advert closed early.
  bReward = false;
  SoundManager::Instance().SetSoundEnabled(false);
  provider->Show();
  return true;
}

void AdvertManager::HandleRewardedLoaded() {
  auto ready = std::exchange(rewardLoadCallBack, {});
  if (!ready) return;
  // A waiting caller's failure must not stop the manager's own event handling.
  try {
    ready();
  } catch (const std::exception& error) {
    engine::Log::Warning("adverts: the advert-ready reaction failed: ", error.what());
  }
}

void AdvertManager::HandleRewardedAdFailedToLoad() { engine::Log::Message("adverts: the advert failed to load"); }

void AdvertManager::HandleRewardedAdOpening() {}

void AdvertManager::HadleRewardedAdFailedToShow() { engine::Log::Message("adverts: the advert failed to show"); }

void AdvertManager::HandleUserEarnedRewarded() { bReward = true; }

void AdvertManager::HandleRewardedAdClosed() {
  // Relies on the earned event being queued before the closed one.
  if (auto result = std::exchange(rewardCallback, {})) result(bReward);
  LoadReward();
  SoundManager::Instance().SetSoundEnabled(true);
}

}  // namespace pixeltale
