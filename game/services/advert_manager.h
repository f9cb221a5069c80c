#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "game/services/advert_provider.h"

namespace pixeltale {

// Keeps one rewarded advert loaded in advance, tells a caller when one is ready, shows it with
// the game's sound silenced and reports whether the player earned the reward. Without a
// provider or a unit id nothing ever loads and no advert is ever ready.
class AdvertManager : public engine::Singleton<AdvertManager> {
 public:
  using ProviderFactory = std::function<std::unique_ptr<AdvertProvider>()>;
  // Installed by the scene content before the manager's first use, with the unit the build names.
  static void SetProvider(std::string unitId, ProviderFactory factory);

  static constexpr float kAppVolume = 0.3f;

  std::string and_RewardvideoAdCode;
  std::function<void(bool)> rewardCallback;
  std::function<void()> rewardLoadCallBack;
  bool bReward = false;

  void LoadReward();
  // `callback` (may be empty) replaces an earlier one and runs once an advert is ready: at once
  // when one is ready now, else after it has loaded.
  bool IsRewardvideoAdReady(std::function<void()> callback = {});
  // false, without calling back, when no advert was ready; else `callback(earned)` runs when
  // the advert closes.
  bool ShowReward(std::function<void(bool)> callback);

  void HandleRewardedLoaded();
  void HandleRewardedAdFailedToLoad();
  void HandleRewardedAdOpening();
  void HadleRewardedAdFailedToShow();
  void HandleUserEarnedRewarded();
  void HandleRewardedAdClosed();

 protected:
  void OnSingletonCreate() override;
  void OnUpdate() override;

 private:
  void RequestRewardvideo();
  // Provider events wait here for the frame loop.
  void Post(void (AdvertManager::*handler)());

  static inline std::string configuredUnit;
  static inline ProviderFactory providerFactory;

  std::unique_ptr<AdvertProvider> provider;
  std::mutex eventsMutex;
  std::vector<void (AdvertManager::*)()> pendingEvents;
};

}  // namespace pixeltale
